// The AF items that only keep the camera measuring while the technician trims or judges it.
#include "dlcheck/console.h"
#include "dlcheck/far_limit_figure.h"
#include "dlcheck/mailbox.h"
#include "dlcheck/measurements.h"
#include "dlcheck/numbers.h"
#include "dlcheck/screens.h"
#include "platform/text.h"

namespace dlcheck {
namespace {

using namespace platform;

// The table holds the whole instruction, as the item prints no values of its own.
constexpr Line ired_screen[] = {
    {3, 26, cyan, "Adjustment of IRED current"},
    {6, 21, brown, "Set the voltage of DC regurated power supply"},
    {8, 21, brown, "to 6.0 ±0.03[V]."},
    {10, 21, brown, "Connect the 1 OHOM ± 5%  resister to the GND."},
    {12, 21, brown, "Connect the oscilloscope to the resister."},
    {14, 21, brown, "Adjust the voltage to 0.38[V] by VR of"},
    {15, 21, brown, "IRED adjustment."},
    {17, 21, grey, "Refer to repair manual for more detail."},
    {19, 21, red, "It is necessary to adjust if main FPC or "},
    {20, 21, red, "IRED is replaced."},
    {24, 1, grey, "Hit Enter-key if end of adjustment."},
};

// Rows 10 to 12 must keep the zone order centre, left, right, because the sums are printed by zone
// index.
constexpr Line sensor_screen[] = {
    {6, 26, cyan, "Adjustment of AF sensor"},
    {8, 21, grey, "                     Value"},
    {10, 21, cyan, "I1 + I2    center"},
    {11, 21, cyan, "I1 + I2    left  "},
    {12, 21, cyan, "I1 + I2    right "},
    {16, 21, brown, "Set the standard refrecter paper at 1.346m."},
    {17, 21, brown, "Rotate the two eccentric pins of IRED until you get"},
    {18, 21, brown, "maximum value of I1+I2."},
    {20, 21, red, "You have to adjust when replace the main FPC"},
    {21, 21, red, "or IRED unit."},
};

constexpr Line far_limit_set_up[] = {
    {1, 24, cyan, "Checking of far-distance limit"},
    {3, 9, grey, "Set the camera & standard refrecter paper as following figure."},
    {17, 19, brown, "Barrel is set to the end of tele-side."},
    {18, 19, brown, "Set the center AF-frame to the standard "},
    {19, 19, brown, "refrecter paper."},
    {24, 1, grey, "If O.K. then hit Enter-key. "},
};

constexpr Line far_limit_screen[] = {
    {6, 21, cyan, "Checking of far-distance limit"},
    {9, 21, grey, "                           Step"},
    {11, 21, green, "AF sensor  center"},
    {15, 21, brown, "It is checking only, can not be adjusted."},
    {16, 21, brown, "If AF-step is 1.0 to 1.8 then O.K.. "},
};

// The item fills rows 9 to 11 and 14 to 16 by zone index, and row 12 with the total.
constexpr Line output_screen[] = {
    {4, 31, cyan, "Output of AF data"},   {7, 28, grey, "                          Value"},
    {9, 28, green, "AF sensor  center"},  {10, 28, green, "AF sensor  left  "},
    {11, 28, green, "AF sensor  right "}, {12, 28, green, "AF sensor  total "},
    {14, 28, cyan, "I1 + I2    center"},  {15, 28, cyan, "I1 + I2    left  "},
    {16, 28, cyan, "I1 + I2    right "},
};

// The fixed width of four lets a short number cover a longer one from the round before.
void show_sums(int first_row, int column, const AfResults& results) {
    for (int zone = 0; zone < af_zones; ++zone)
        print({first_row + zone, column, red, format("%4d", results.sums[zone])});
}

// True while the AF half of the chain runs. The items then lead on from IRED current to sensor,
// accuracy, far limit and step pulse; called singly, each returns to the AF menu instead.
bool in_chain() { return state.chain_mode == ChainMode::af_running; }

}  // namespace

Next ired_current_item() {
    clear_screen();
    // Stores the limit of 416 before the first conversion; the step pulse item writes the same
    // value again for its own use.
    eeprom_write_via_mailbox(eeprom::pulse_limit, af_pulse_limit);
    draw(ired_screen);
    do {
        run_ad_conversion();  // for the oscilloscope: its result is of no interest
        // Spaces the conversions out, and so also sets how often the keyboard is looked at.
        counting_loop(500);
    } while (!key_hit());
    return {in_chain() ? af_sensor_item : af_menu};
}

// Shows fresh sums after every measurement while the technician turns the pins in search of the
// maximum. It stores nothing, since the adjustment is mechanical.
Next af_sensor_item() {
    clear_and_draw(sensor_screen);
    do {
        show_sums(10, 41, run_af_measurement());
        prompt(grey, "Hit Enter-key if adjustment is finished.");
    } while (!key_hit());
    return {in_chain() ? af_accuracy_item : af_menu};
}

Next far_limit_check_item() {
    clear_screen();
    set_zoom_zone(tele_zone);
    // The pause lies between the zoom command and the screen that tells the technician the barrel
    // is at the tele end.
    counting_loop(7000);
    draw(far_limit_set_up);
    draw_far_limit_figure();
    // Holds the measurements back until the camera and the chart are in place.
    wait_key();

    clear_and_draw(far_limit_screen);
    do {
        // Index 0 is the centre zone, the one this check is about. A result of 12 eighths is 1.5
        // steps, inside the 1.0 to 1.8 that the screen allows.
        print({11, 46, cyan, af_step_text(run_af_measurement().steps[0])});
        prompt(grey, "If you checked then hit Enter-key. ");
    } while (!key_hit());
    // The chain leaves the zoom at tele, because the step pulse item sets that zone itself and
    // resets it at its end. A single check has to reset it here.
    if (in_chain()) return {af_step_pulse_item};
    set_zoom_zone(reset_zone);
    return {af_menu};
}

Next af_data_output_item() {
    clear_and_draw(output_screen);
    do {
        // One measurement feeds all the figures, so the steps, total and sums on the screen belong
        // together.
        const AfResults results = run_af_measurement();
        show_sums(14, 53, results);
        for (int zone = 0; zone < af_zones; ++zone) print({9 + zone, 53, cyan, af_step_text(results.steps[zone])});
        print({12, 53, cyan, af_step_text(results.total)});
        prompt(grey, "Return the sub-menu if hit Enter-key.");
    } while (!key_hit());
    // This display is not a link of the chain, so it returns to the menu in either case.
    return {af_menu};
}

}  // namespace dlcheck

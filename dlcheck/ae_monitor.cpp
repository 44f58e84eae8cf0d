// The live display of the brightness and exposure values that the camera computes.
#include "dlcheck/console.h"
#include "dlcheck/measurements.h"
#include "dlcheck/numbers.h"
#include "dlcheck/outputs.h"
#include "dlcheck/screens.h"

namespace dlcheck {
namespace {

// The value rows must stay in step with the rows that the item prints to: 9 and 10 for BV, 12 to
// 14 for EV.
constexpr Line output_screen[] = {
    {4, 31, cyan, "Output of AE data"},
    {7, 21, grey, "                      Value"},
    {9, 21, green, "BV    center"},
    {10, 21, green, "BV    round "},
    {12, 21, green, "EV    center"},
    {13, 21, green, "EV    round "},
    {14, 21, green, "EV   exposure"},
    {17, 21, brown, "Standard of exposure value is ±1EV."},
    {18, 21, brown, "Check with shutter-tester."},
};

}  // namespace

// Measures and redraws until a key is hit. The key is looked at after a full round, so at least
// one set of values is shown.
Next ae_data_output_item() {
    clear_and_draw(output_screen);
    do {
        const AeResults results = prepare_and_run_ae_measurement();
        // Taking off 16 eighths puts BV 5 EV below the LV of the accuracy screen: a reading of 48
        // is LV 9 there and 4 here.
        print({9, 43, cyan, ev_field(results.centre_bv - 16)});
        print({10, 43, cyan, ev_field(results.outer_bv - 16)});
        print({12, 43, cyan, ev_field(results.centre_ev + 16)});
        print({13, 43, cyan, ev_field(results.outer_ev + 16)});
        print({14, 43, cyan, ev_field(results.exposure_ev + 16)});
        prompt(grey, "Return to sub-menu if hit Enter-key. ");
    } while (!key_hit());
    // Done once, after the last measurement and before the menu returns.
    set_led_outputs({});
    return {ae_menu};
}

}  // namespace dlcheck

// The checks that move shutter and lens: releasing, bulb with AF step, and zooming.
#include "dlcheck/console.h"
#include "dlcheck/mailbox.h"
#include "dlcheck/name_tables.h"
#include "dlcheck/screens.h"
#include "dlcheck/shutter.h"

namespace dlcheck {
namespace {

using namespace platform;

// Typed at a number prompt to leave. It is compared before a number is used as a step or a zone.
constexpr int back_to_menu = 99;

constexpr Line release_screen[] = {
    {6, 26, cyan, "Shutter releasing"},
    {10, 11, brown, "It is checking of sector operation. Some data is already"},
    {11, 11, brown, "input, then can be checked AF-LED operation."},
    {12, 11, brown, "But can not be checked flash operation."},
    {24, 1, grey, "Space-Key -> release the shutter,  Enter-key -> return to the main menu."},
};

constexpr Line bulb_title[] = {{6, 21, cyan, "Bulb & AF-step setting"}};

constexpr Line bulb_notes[] = {
    {12, 21, brown, "It is possible that lens operation or data of "},
    {13, 21, brown, "EEPROM is faulty, if actual AF-step is differenf from "},
    {14, 21, brown, "above AF-value."},
    {16, 21, red, "Warning:It is possible that AE-Mg is got the damage, "},
    {17, 21, red, "        if sector is opening over 1 minute."},
    {19, 21, grey, "Can be input other AF-step if hit Enter-key."},
};

constexpr Line zoom_screen[] = {
    {6, 26, cyan, "Zooming operation"},
    {9, 11, grey, " zone   focal-length(mm)     zone   focal-length(mm)"},
    {11, 11, grey, "  Z 0        RESET            Z 9        48.8"},
    {12, 11, grey, "  Z 1        68.1             Z10        46.8"},
    {13, 11, grey, "  Z 2        66.2             Z11        44.8"},
    {14, 11, grey, "  Z 3        66.2             Z12        42.9"},
    {15, 11, grey, "  Z 4        60.7             Z13        41.1"},
    {16, 11, grey, "  Z 5        58.1             Z14        39.3"},
    {17, 11, grey, "  Z 6        55.6             Z15        37.7"},
    {18, 11, grey, "  Z 7        53.3             Z16        36.1"},
    {19, 11, grey, "  Z 8        51.0                            "},
    {21, 11, grey, "99 is return to the main menu."},
};

// Other keys are ignored, so the caller gets one of the two end zones and needs no check of its
// own.
int ask_wide_or_tele() {
    prompt(grey, "Hit W-key(wide) or T-key(tele).");
    for (;;) {
        const Key key = wait_key();
        if (key == 'W' || key == 'w') return wide_zone;
        if (key == 'T' || key == 't') return tele_zone;
    }
}

void zoom_and_pause(int zone) {
    set_zoom_zone(zone);
    counting_loop(6000);
}

// The step must be from 1 to the number of AF steps, because the texts are indexed from 0: step 1
// shows the first one. The caller checks this. The step is printed only after the shutter has been
// opened, so a link failure leaves no claim on the screen.
void open_at(int af_step) {
    run_bulb_operation(Bulb::open, {af_step});
    print({9, 26, green, std::string("  AF-step   ->  ").append(step_number_texts[af_step - 1])});
    draw(bulb_notes);
}

// A shutter that stays open harms its magnet, so an unattended one is closed.
Next bulb_timer_event() {
    // Closing comes before the return, and the item then starts afresh with the choice of wide or
    // tele.
    run_bulb_operation(Bulb::close);
    return {bulb_afstep_item};
}

}  // namespace

Next shutter_release_item() {
    clear_and_draw(release_screen);
    // Only the space key releases. Any other key leaves for the main menu.
    if (wait_key() != key_space) return {run_main_menu};
    // The preset takes the place of a light measurement, and its exposure comes to 48 + 16 - 8 =
    // 56.
    run_shutter_release({.af_step = 1}, ExposurePreset{.level = 48, .shift = 16, .film_code = 2});
    return {shutter_release_item};
}

// Opens the shutter at one step after another until the answer is 0 or 99. Either answer closes
// it, but 0 starts the item again while 99 resets the zoom and leaves for the menu.
Next bulb_afstep_item() {
    clear_and_draw(bulb_title);
    zoom_and_pause(ask_wide_or_tele());
    clear_and_draw(bulb_title);
    int answer = ask_integer("Input AF-step number.", {1, eeprom::af_steps});
    while (answer != 0 && answer != back_to_menu) {
        // A number outside the steps opens nothing and only leads to the next question.
        if (answer >= 1 && answer <= eeprom::af_steps) open_at(answer);
        blank(prompt_row, 1, 78);
        // The 30 seconds cover the wait for a key, before the next number is asked for. If none is
        // hit, the timer screen closes the shutter.
        if (!key_hit_within(30s)) return {bulb_timer_event};
        answer = ask_integer("Input AF-step number while 30 seconds, 99 for return to the main menu.");
    }
    // This runs even when the first answer was 0 or 99 and nothing was opened.
    run_bulb_operation(Bulb::close);
    if (answer != back_to_menu) return {bulb_afstep_item};
    zoom_and_pause(reset_zone);
    return {run_main_menu};
}

// Handles one answer per call and returns itself to ask again, which also redraws the table.
// Leaving with 99 first sends the lens to the reset zone.
Next zoom_item() {
    clear_and_draw(zoom_screen);
    const int zone = ask_integer("Input the zone value number.  for ex. 0 to 16. ");
    if (zone == back_to_menu) {
        set_zoom_zone(reset_zone);
        return {run_main_menu};
    }
    // Both end zones are accepted. Any other number moves nothing, and the screen simply comes up
    // again.
    if (zone >= reset_zone && zone <= wide_zone) set_zoom_zone(zone);
    return {zoom_item};
}

}  // namespace dlcheck

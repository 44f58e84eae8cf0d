/*
 * Trims the AE-trigger value in the EEPROM against a shutter tester. Each round releases the
 * shutter with the current value, takes the tester's deviation from the keyboard, and lowers or
 * raises the value by it. The new value is stored before the next round tries it. An answer of 0
 * ends the item, which then goes on with the chain of adjustments or back to a menu.
 */
#include "dlcheck/ae_trigger.h"

#include <cmath>

#include "dlcheck/console.h"
#include "dlcheck/mailbox.h"
#include "dlcheck/numbers.h"
#include "dlcheck/screens.h"
#include "platform/numbers.h"

namespace dlcheck {
namespace {

using namespace platform;

// Goes into both presets, split into a high byte of 0 and a low byte of 150.
constexpr int exposure_preset = 150;
constexpr int releases = 5;
constexpr float largest_delta_ev = 10;

constexpr Line trigger_screen[] = {
    {6, 26, cyan, "Adjustment of AE-trigger pulses"},
    {9, 21, brown, "Set the brightness of shutter-tester to LV15."},
    {10, 21, brown, "Set the camera to the shutter-tester. "},
    {24, 1, grey, "If hit Enter-key then shutter is released 5-times."},
};

// Loads the trigger value and the presets into the camera's memory before every release, so a
// trial does not depend on reading the EEPROM back.
void ae_trigger_release(int trigger) {
    using namespace bytes;
    wait_lines_idle();
    run_transfer_list({
        write_byte(trigger_high, high_byte(trigger)),
        write_byte(trigger_low, low_byte(trigger)),
        write_byte(first_preset_high, high_byte(exposure_preset)),
        write_byte(first_preset_low, low_byte(exposure_preset)),
        write_byte(second_preset_high, high_byte(exposure_preset)),
        write_byte(second_preset_low, low_byte(exposure_preset)),
        write_byte(af_step, 0),
        write_cell(cells::bulb, 0),
        write_cell(cells::at_00c, 0),
    });
    run_function(Pair::release);
}

// Asks again until the size of the answer is at most 10, which keeps one correction within 50
// pulses either way.
float ask_delta_ev() {
    for (;;) {
        const float delta_ev = ask_number("Input Delta EV  value of shutter-tester, if O.K. then hit Enter-key.  ");
        blank(prompt_row, 1, 80);
        if (std::abs(delta_ev) <= largest_delta_ev) return delta_ev;
    }
}

// Outside the chain this is the AE menu. Within it, a due AF half is marked as running and starts
// at the IRED item; otherwise the chain is over.
Next after_ae_half() {
    if (state.chain_order != ChainOrder::ae_running) return {ae_menu};
    if (state.chain_mode != ChainMode::af_due) return {run_main_menu};
    state.chain_order = ChainOrder::none;
    state.chain_mode = ChainMode::af_running;
    return {ired_current_item};
}

}  // namespace

// Five times the float nearest to a multiple of 0.2 is exact, where a division by 0.2 can fall just short.
int trigger_correction(float delta_ev) { return whole_part(delta_ev * 5); }

Next ae_trigger_item() {
    clear_screen();
    run_function_pair_15();
    draw(trigger_screen);
    wait_key();
    int trigger = eeprom_read_via_mailbox(eeprom::ae_trigger);
    blank(prompt_row, 1, 78);
    for (;;) {
        for (int i = 0; i < releases; ++i) ae_trigger_release(trigger);
        const float delta_ev = ask_delta_ev();
        if (delta_ev == 0) return after_ae_half();
        // A deviation of +0.6 EV takes 3 off the value. One of 0.1 takes off nothing, yet still
        // leads to another round, since 0 alone ends the loop.
        trigger -= trigger_correction(delta_ev);
        eeprom_write_via_mailbox(eeprom::ae_trigger, trigger);
    }
}

}  // namespace dlcheck

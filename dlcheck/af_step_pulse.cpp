/*
 * Finds the pulse count of AF step 2 by trials on the lens and derives the whole EEPROM table from
 * it. Each pass makes three trials at step 2 and three at step 21, with the shutter held open
 * while the technician judges each one. The answers become a correction, which is taken off the
 * count until it is 0. The table is written after that, so a failed search leaves its cells as
 * they were. The chain state then decides whether the AE half follows.
 */
#include "dlcheck/af_step_pulse.h"

#include <cstdlib>

#include "dlcheck/console.h"
#include "dlcheck/mailbox.h"
#include "dlcheck/name_tables.h"
#include "dlcheck/screens.h"
#include "dlcheck/shutter.h"

namespace dlcheck {
namespace {

using namespace platform;

// Where the trials start if the camera's own count would take the table to the limit.
constexpr int fallback_pulses = 76;

struct CheckStep {
    int af_step;
    Line caption;
    Colour request_colour;
};

constexpr CheckStep step_2{2, {11, 25, cyan, "Checking at step 2. "}, red};
constexpr CheckStep step_21{21, {11, 25, magenta, "Checking at step 21."}, cyan};

// The last step has the highest count, so checking it covers the table: 76 gives 76 + 16 x 20 =
// 396, and 95 is the highest start that stays below 416.
bool table_fits(int step_2_pulses) { return table_pulses(step_2_pulses, eeprom::af_steps) < af_pulse_limit; }

void af_step_close_shutter() { run_bulb_operation(Bulb::close); }

Answers run_checks(const CheckStep& step, int step_2_pulses, int pass) {
    Answers answers;
    for (int check = 1; check <= 3; ++check) {
        run_bulb_operation(Bulb::open, {trial_step, trial_pulses(step_2_pulses, step.af_step, check, pass)});
        beep();
        print(step.caption);
        std::string request = "Rotate the lens clockwise and count the step number.   ";
        print({22, 1, step.request_colour, request.append(step_number_texts[check - 1]).append(" time(s)")});
        prompt(grey, "Hit the  -  key(if minus) or +  key(if plus) or Space-Key(if O.K.).");
        // Other keys are ignored, as each check must end in a plus, a minus or an O.K.; a space
        // adds to neither count.
        Key key = wait_key();
        while (key != '+' && key != '-' && key != key_space) key = wait_key();
        if (key == '+') ++answers.plus;
        if (key == '-') ++answers.minus;
        // Closed after every answer, so the next check starts from a closed shutter.
        af_step_close_shutter();
    }
    return answers;
}

// The same count serves both steps in a pass. The loop must end, because `pulse_correction`
// refuses every pass after 7.
std::optional<int> find_step_2_pulses(int pulses) {
    for (int pass = 0;; ++pass) {
        const Answers at_step_2 = run_checks(step_2, pulses, pass);
        const Answers at_step_21 = run_checks(step_21, pulses, pass);
        const std::optional<int> correction = pulse_correction(at_step_2, at_step_21, pass);
        if (!correction) return std::nullopt;
        if (*correction == 0) return pulses;
        pulses -= *correction;
    }
}

void blank_requests() {
    blank(22, 1, 79);
    blank(prompt_row, 1, 79);
}

void write_table(int step_2_pulses) {
    blank_requests();
    blank(11, 25, 79);
    prompt(brown, "Now, data are writing to EEPROM.");
    // Steps 1 to 22 go to cells 26 to 47; a step 2 count of 76 writes 60 for step 1 and 396 for
    // step 22.
    for (int step = 1; step <= eeprom::af_steps; ++step)
        eeprom_write_via_mailbox(eeprom::af_step_pulses(step), table_pulses(step_2_pulses, step));
    prompt(brown, "End of AF-step pulse adjustment.", 7);
}

Next give_up() {
    print({11, 21, red, "Can not be adjusted. Check the lens operation."});
    blank_requests();
    set_zoom_zone(reset_zone);
    counting_loop(10000);
    return {run_main_menu};
}

// Mirrors the end of the AE half: the AF half is marked as finished before AE is marked as
// running, and a chain without AE due goes to the main menu.
Next after_af_half() {
    if (state.chain_mode != ChainMode::af_running) return {af_menu};
    if (state.chain_order != ChainOrder::ae_due) return {run_main_menu};
    state.chain_mode = ChainMode::none;
    state.chain_order = ChainOrder::ae_running;
    return {ae_accuracy_item};
}

}  // namespace

int trial_pulses(int step_2_pulses, int step, int check, int pass) {
    // Up to pass 5 the three checks try 5 below the table value, the value itself and 5 above it.
    const int spacing = pass <= 5 ? 5 : 3;
    return table_pulses(step_2_pulses, step) - 10 + spacing * check;
}

std::optional<int> pulse_correction(Answers at_step_2, Answers at_step_21, int pass) {
    // One table serves both steps, so their counts may differ by one at most.
    if (std::abs(at_step_2.plus - at_step_21.plus) > 1 || std::abs(at_step_2.minus - at_step_21.minus) > 1)
        return std::nullopt;
    // A plus at one step with a minus at the other calls for opposite shifts, which a single count
    // cannot give.
    if ((at_step_2.plus > 0 && at_step_21.minus > 0) || (at_step_21.plus > 0 && at_step_2.minus > 0))
        return std::nullopt;
    if (pass > 7) return std::nullopt;
    // Two pluses at step 2 and one at step 21 take off 6 in passes 0 to 4, and 3 later. A plus and
    // a minus within one step cancel out.
    return (at_step_2.plus + at_step_21.plus - at_step_2.minus - at_step_21.minus) * (pass <= 4 ? 2 : 1);
}

Next af_step_pulse_item() {
    clear_screen();
    eeprom_write_via_mailbox(eeprom::pulse_limit, af_pulse_limit);
    set_zoom_zone(tele_zone);
    counting_loop(7000);
    print({4, 26, cyan, "Adjustment of AF-step pulse"});

    constexpr int cell = eeprom::af_step_pulses(2);
    const int stored = state.eeprom_values[cell] = eeprom_read_via_mailbox(cell);
    const std::optional<int> found = find_step_2_pulses(table_fits(stored) ? stored : fallback_pulses);
    // Corrections can raise the count as well as lower it, so the limit is checked again before
    // anything goes into the table.
    if (!found || !table_fits(*found)) return give_up();

    write_table(*found);
    set_zoom_zone(reset_zone);
    counting_loop(7000);
    prompt(grey, "Hit Enter-key.", 22);
    wait_key();
    return after_af_half();
}

}  // namespace dlcheck

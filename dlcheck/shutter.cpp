/*
 * Releases the shutter, or holds it open, by writing settings to the camera and then running its
 * functions. Both kinds of release go through the same focus step, which can lend an EEPROM cell
 * to a trial pulse count. Holding open also needs the hold line, which is raised after the release
 * and dropped before the closing function. While it is held, an ending action stands ready to
 * close the shutter.
 */
#include "dlcheck/shutter.h"

#include "dlcheck/mailbox.h"
#include "dlcheck/measurements.h"
#include "dlcheck/outputs.h"
#include "platform/program.h"

namespace dlcheck {
namespace {

using namespace bytes;

// Calls `release` with the AF step. A trial borrows step 1's cell, which a link failure leaves as it then is.
void with_focus(Focus focus, const auto& release) {
    if (focus.af_step != trial_step) return release(focus.af_step);
    constexpr int borrowed = eeprom::af_step_pulses(1);
    const int held = eeprom_read_via_mailbox(borrowed);
    eeprom_write_via_mailbox(borrowed, focus.trial_pulses);
    // Step 1 now stands for the trial count. The old value may go back only after the release has
    // used it.
    release(1);
    eeprom_write_via_mailbox(borrowed, held);
}

void write_preset(ExposurePreset preset) {
    // A shift of 8 leaves the level as it is. Level 48 with shift 16 gives 56.
    const int exposure = preset.level + preset.shift - 8;
    run_transfer_list({write_byte(centre_ev, exposure), write_byte(outer_ev, exposure),
                       write_byte(exposure_ev, exposure), write_byte(exposure_shift, preset.shift),
                       write_byte(film_code, preset.film_code)});
}

void prepare_release() {
    wait_lines_idle();
    reset_ports();
    run_function(Pair::before_release);
    wait_lines_idle();
    run_transfer_list({read_byte(centre_ev), read_byte(outer_ev), read_byte(exposure_ev), read_cell(cells::at_00c),
                       read_byte(first_preset_low), read_byte(first_preset_high), read_byte(second_preset_low),
                       read_byte(second_preset_high)});
}

// The hold line falls first, since that needs no answer from the camera.
void abandon_bulb() {
    set_bulb_hold_line(false);
    run_bulb_operation(Bulb::close);
}

}  // namespace

void run_shutter_release(Focus focus, std::optional<ExposurePreset> preset) {
    wait_lines_idle();
    // The whole preparation runs inside the focus step, so a trial count stays in place until the
    // release function has returned.
    with_focus(focus, [&](int step) {
        run_transfer_list({write_cell(cells::at_079, 1), write_cell(cells::at_014, 2), write_cell(cells::at_00c, 0),
                           write_cell(cells::bulb, 0), write_byte(af_step, step)});
        if (preset)
            write_preset(*preset);
        else
            prepare_and_run_ae_measurement();
        prepare_release();
        run_function(Pair::release);
    });
}

void run_bulb_operation(Bulb action, Focus focus) {
    wait_lines_idle();
    if (action == Bulb::close) {
        // The shutter is being closed here, so the ending action that would do the same is dropped
        // first.
        platform::on_ending(nullptr);
        set_bulb_hold_line(false);
        wait_quarter_s();
        run_function(Pair::close_shutter);
        return;
    }
    with_focus(focus, [](int step) {
        run_transfer_list({write_cell(cells::bulb, 1), write_cell(cells::at_014, 2), write_byte(af_step, step)});
        run_function(Pair::release);
    });
    // The line is raised a quarter of a second after the release function returns, and the ending
    // action is registered once there is something to undo.
    wait_quarter_s();
    set_bulb_hold_line(true);
    platform::on_ending(abandon_bulb);
}

}  // namespace dlcheck

/*
 * Drives the LEDs, flash, film motor and LCD by sending short lists of cell writes and reads to
 * the camera. Port cell FF4 selects what is driven, while FF3 and FF5 carry the levels, so a
 * selection and its levels have to match. Charging and running the motor register an ending action
 * that puts the outputs back to rest, and resetting the output ports drops that action again.
 * Firing the flash builds on the charging step, repeated until NL1 appears.
 */
#include "dlcheck/outputs.h"

#include "dlcheck/transfer_list.h"
#include "platform/numbers.h"
#include "platform/program.h"

namespace dlcheck {
namespace {

using namespace cells;
using namespace platform;

// The outputs are active low. Port cell FF4 chooses what they drive.
constexpr int ff3_line = bit(3);
constexpr int ff4_leds = 2;
constexpr int ff4_motor = 4;
constexpr int ff4_flash = 6;
// Values for FF5's four lines: 15 leaves all of them high, 11 pulls only bit 2 low, and 7 pulls
// only bit 3 low.
constexpr int ff5_rest = 15;
constexpr int ff5_line_low = 11;
constexpr int ff5_trigger = 7;

constexpr int lcd_cells = 8;

// FF3 is set in a list of its own before the trigger. The second list then makes a pulse on FF5,
// down to 7 and back to 15.
void trigger_flash(int ff3) {
    run_transfer_list({write_cell(port_ff3, ff3)});
    run_transfer_list({write_cell(port_ff5, ff5_trigger), write_cell(port_ff5, ff5_rest)});
}

// The LCD switch, then the cells in order, each with the value that `pattern` gives for its number.
void write_lcd_registers(int switch_value, const auto& pattern) {
    Frame list[1 + lcd_cells]{write_cell(lcd_switch, switch_value)};
    for (int cell = 0; cell < lcd_cells; ++cell) list[1 + cell] = write_cell(first_lcd + cell, pattern(cell));
    run_transfer_list(list);
}

}  // namespace

void reset_output_ports() {
    on_ending(nullptr);
    wait_lines_idle();
    run_transfer_list({write_cell(port_ff3, ff3_line), write_cell(port_ff5, ff5_rest)});
}

void reset_port_control() {
    run_transfer_list({write_byte(bytes::port_control_fde, 0xFF), write_byte(bytes::port_control_fee, 0)});
}

// The outputs go to rest before FF4 selects the LEDs. FF5 is then already at 15, the value at
// which no LED is lit.
void reset_ports() {
    wait_lines_idle();
    reset_output_ports();
    reset_port_control();
    run_transfer_list({write_cell(port_ff4, ff4_leds)});
}

int read_port_ff8_code() {
    reset_port_control();
    const auto [ff8] = run_transfer_list({read_cell(port_ff8)});
    // The three low bits count in reverse: bits of 5 give code 2, and bits of 0 give code 7.
    return 7 - (ff8 & 7);
}

void set_led_outputs(Leds lit) {
    wait_lines_idle();
    run_transfer_list({write_cell(port_ff4, ff4_leds)});
    // Each lit LED takes its bit away from 15: the SB LED gives 11, the AF LED 13 and the
    // self-timer 14.
    run_transfer_list({write_cell(port_ff5, ff5_rest - 4 * lit.sb - 2 * lit.af - lit.self_timer)});
}

FlashSignals read_flash_signals() {
    wait_lines_idle();
    const auto [ff1, ff3, ff8] = run_transfer_list({read_cell(port_ff1), read_cell(port_ff3), read_cell(port_ff8)});
    // Forcing bit 3 on lets callers clear it by plain subtraction. A read of 5 gives a base of 13,
    // and 13 - 8 is 5 again.
    return {.NL1 = (ff1 & bit(0)) != 0, .NL2 = (ff8 & bit(3)) != 0, .ff3_base = (ff3 & 15) | ff3_line};
}

// The ending action is registered before the request to end is checked, so an ending there already
// finds it. The signals returned are those read before this step's writes. Callers repeat the
// step, since each call sets the lines once.
FlashSignals flash_charge_step() {
    on_ending(reset_ports);
    end_if_asked();
    wait_lines_idle();
    const FlashSignals signals = read_flash_signals();
    // FF3's bit 3 is held low until NL1 appears, and FF5's bit 2 is pulled low once NL2 does.
    run_transfer_list({write_cell(port_ff3, signals.NL1 ? signals.ff3_base : signals.ff3_base - ff3_line),
                       write_cell(port_ff5, signals.NL2 ? ff5_line_low : ff5_rest)});
    return signals;
}

// On a timeout the outputs stay as the last charging step left them, and the caller puts them to
// rest.
bool fire_flash(Flashes wanted) {
    wait_lines_idle();
    reset_ports();
    for (Patience patience(flash_patience); !flash_charge_step().NL1;)
        if (patience.exhausted()) return false;
    // FF3 is read before FF4 hands the lines to the flash. The last charging step saw NL1 and so
    // wrote bit 3 high, which the subtraction for the pre-flash relies on.
    const int ff3 = run_transfer_list({read_cell(port_ff3), write_cell(port_ff4, ff4_flash)})[0] & 15;
    if (wanted.pre) trigger_flash(ff3 - ff3_line);
    if (wanted.full) trigger_flash(ff3);
    return true;
}

void drive_wr_motor(Motor mode) {
    wait_lines_idle();
    reset_output_ports();
    // The outputs are at rest by now, so the motor is selected with neither line pulled. Index 1
    // is the result of the read.
    const int ff3 = run_transfer_list({write_cell(port_ff4, ff4_motor), read_cell(port_ff3)})[1] | ff3_line;
    if (mode < Motor::stop || mode > Motor::both_lines) return;
    const int pulled = static_cast<int>(mode);
    // Winding is 1, so only FF3's line goes low. Rewinding is 2, so only FF5 changes, to 11.
    run_transfer_list({write_cell(port_ff3, pulled & bit(0) ? ff3 - ff3_line : ff3),
                       write_cell(port_ff5, pulled & bit(1) ? ff5_line_low : ff5_rest)});
    if (mode != Motor::stop) on_ending([] { drive_wr_motor(Motor::stop); });
}

void lcd_all_segments_on() {
    write_lcd_registers(1, [](int) { return 7; });
}

void lcd_all_segments_off() {
    write_lcd_registers(0, [](int) { return 0; });
}

void write_lcd_segment_pattern(const LcdSegmentFlags& lcd_segment_flags) {
    // Each cell takes three flags, the lowest first. Cell 1 uses flags 3, 4 and 5, and on, off, on
    // gives 1 + 4 = 5.
    write_lcd_registers(1, [&](int cell) {
        return lcd_segment_flags[3 * cell] + 2 * lcd_segment_flags[3 * cell + 1] + 4 * lcd_segment_flags[3 * cell + 2];
    });
}

}  // namespace dlcheck

/*
 * Drives the camera through RAM cells and one-byte commands. Parameters are written to their cells
 * first, the command is sent, and results are then read back from RAM. The status cell is shared
 * by the battery flags and the release flags, so a release changes only its own bits there.
 * Opening the bulb registers its closing with on_ending, and closing withdraws it.
 */
#include "models/lark70/commands.h"

#include "core/arithmetic.h"
#include "core/console.h"
#include "core/link_lines.h"
#include "models/lark70/link.h"
#include "platform/program.h"

namespace lark70 {

using namespace core;
using namespace platform;

namespace {

constexpr std::uint16_t status_ram = 0xC0;
constexpr std::uint16_t release_mode_ram = 0xC5;
constexpr std::uint16_t af_step_ram = 0xCE;
constexpr std::uint16_t zoom_position_ram = 0xD0;
constexpr std::uint16_t exposure_ram = 0xD1;
constexpr std::uint16_t flash_value_ram = 0xD2;
constexpr std::uint16_t brightness_ram = 0xD3;
constexpr std::uint16_t zoom_target_ram = 0xE8;
constexpr std::uint16_t af_wh_ram = 0xEC;
constexpr std::uint16_t af_wl_ram = 0xED;

// Bits of the status cell.
constexpr std::uint8_t battery_flags = bit(1) | bit(2);
constexpr std::uint8_t flash_flag = bit(3);
constexpr std::uint8_t bulb_flag = bit(7);

// An out-of-range value is skipped without notice. The default flash_value of 0 lies outside 32 to
// 64, so a plain release leaves that cell alone.
void write_if_within(std::uint16_t address, int value, Range<int> range) {
    if (range.holds(value)) lark70_ram_write(address, value);
}

// The zones' positions stand in EEPROM, from word 42 for zone 1 downwards.
void zoom_to(int zone, std::uint8_t code) {
    // The target must be in RAM before the command starts the move. Zone 6 takes its position from
    // word 37.
    lark70_ram_write(zoom_target_ram, lark70_eeprom_read(43 - zone));
    send_command(code);
}

}  // namespace

Battery check_battery() {
    delay(2s);
    send_command(0x20, 5ms);
    const std::uint8_t status = lark70_ram_read(status_ram);
    if (settings.debug_mode) {
        print(format("\n\n BC flag = %X H", status));
        delay(2s);
    }
    // Either of the two flags is enough for no_good.
    return status & battery_flags ? Battery::no_good : Battery::good;
}

std::uint8_t lark70_measure_photometry() {
    send_command(0x18, 5ms);
    return lark70_ram_read(brightness_ram);
}

AfResult lark70_measure_af() {
    send_command(0x21);
    return {
        .step = lark70_ram_read(af_step_ram), .af_wh = lark70_ram_read(af_wh_ram), .af_wl = lark70_ram_read(af_wl_ram)};
}

// The command comes last because it acts on the cells written before it. A brightness of 90 gives
// exposure 130 in plain_release; both exceed their ranges, so both cells keep their earlier
// values.
void lark70_release_shutter(const Release& release) {
    write_if_within(exposure_ram, release.exposure, {33, 128});
    write_if_within(brightness_ram, release.brightness, {8, 80});
    write_if_within(flash_value_ram, release.flash_value, {32, 64});
    write_if_within(af_step_ram, release.af_step, {1, 30});
    write_if_within(release_mode_ram, release.mode, {0, 4});
    // Flags of the previous release are cleared and the rest is kept: status 0x8A leaves 0x02, and
    // a flash release then writes 0x0A.
    const int other_bits = lark70_ram_read(status_ram) & ~(flash_flag | bulb_flag);
    lark70_ram_write(status_ram, other_bits | (release.flash ? flash_flag : 0) | (release.bulb ? bulb_flag : 0));
    send_command(0xC8);
}

void lark70_bulb_open() {
    lark70_release_shutter({.exposure = 33, .brightness = 8, .mode = 1, .bulb = true});
    on_ending(lark70_bulb_close);
}

void lark70_bulb_close() {
    // The ending action is withdrawn before the closing release is sent. That release has bulb
    // false, which clears the bulb flag.
    on_ending(nullptr);
    lark70_release_shutter({.exposure = 120, .brightness = 80, .mode = 1});
}

void lark70_zoom_home() {
    link_state.long_busy_command = busy_going_home;
    send_command(0x90, 1s);
}

void zoom_initialise() {
    // Asks the camera's own position cell, so it does not depend on what a caller remembers of
    // earlier moves.
    if (lark70_ram_read(zoom_position_ram) == 0) send_command(0x93);
}

void lark70_zoom_to_zone_up(int zone) { zoom_to(zone, 0x92); }
void lark70_zoom_to_zone_down(int zone) { zoom_to(zone, 0x91); }

void lark70_cmd_a4() { send_command(0xA4, 1s); }
void lark70_cmd_a5() { send_command(0xA5, 1s); }
void lark70_cmd_a7() { send_command(0xA7, 1s); }

}  // namespace lark70

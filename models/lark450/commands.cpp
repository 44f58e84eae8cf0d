/*
 * Wraps the camera's commands: parameters are written to RAM, the command byte is sent, and the
 * results are read back from RAM. The parameters must be in place before the command, and the
 * results must be fetched before a later command or write reuses their addresses: 0xD0, for
 * example, is a shutter parameter and also the AF step.
 */
#include "models/lark450/commands.h"

#include "models/lark450/link.h"
#include "platform/program.h"

namespace lark450 {

using namespace core;
using namespace platform;

namespace {

std::int16_t read_result_word(std::uint16_t address) {
    // The high byte is at the lower address. Reading it in a statement of its own fixes the order
    // of the two reads.
    const std::uint8_t high = lark450_ram_read(address);
    return static_cast<std::int16_t>(make_word(high, lark450_ram_read(address + 1)));
}

LensPosition move_lens(std::uint8_t code) {
    send_command(code);
    return {.edge = read_result_word(0xC7), .step = lark450_ram_read(0xC9)};
}

LensPosition zoom_to(std::uint16_t target, std::uint8_t code) {
    // The tele end, 236, goes out as 0x00 and 0xEC.
    lark450_ram_write(0xF4, high_byte(target));
    lark450_ram_write(0xF5, low_byte(target));
    return move_lens(code);
}

}  // namespace

LensPosition lens_to_initial() { return move_lens(0x9E); }
LensPosition lark450_zoom_to_zone_up(std::uint16_t target) { return zoom_to(target, 0x9B); }
LensPosition lark450_zoom_to_zone_down(std::uint16_t target) { return zoom_to(target, 0x9C); }

void lark450_bulb_open(std::uint8_t d2_value, std::uint8_t d0_value, bool d2_flag) {
    if (d2_flag) lark450_ram_write(0xD2, d2_value);
    lark450_ram_write(0xD0, d0_value);
    send_command(0xC9);
    // While the shutter is held open, closing it is registered as the ending action;
    // lark450_bulb_close withdraws that before it sends its own command.
    on_ending(lark450_bulb_close);
}

void lark450_bulb_close() {
    on_ending(nullptr);
    send_command(0xCA);
}

void lark450_release_shutter(std::uint8_t ev_code, std::uint8_t d2_value, std::uint8_t d0_value, bool d2_flag) {
    // Only one of the two is written: the d2 value replaces the exposure code.
    d2_flag ? lark450_ram_write(0xD2, d2_value) : lark450_ram_write(0xD1, ev_code);
    lark450_ram_write(0xD0, d0_value);
    send_command(0xC8);
}

std::uint8_t lark450_measure_photometry() {
    send_command(0x18);
    return lark450_ram_read(0xD4);
}

common::AfReading lark450_measure_af() {
    send_command(0x21);
    return {.step = lark450_ram_read(0xD0), .count = read_result_word(0xE8)};
}

std::uint8_t lark450_cmd_10() {
    send_command(0x10);
    return lark450_ram_read(0xE8);
}

}  // namespace lark450

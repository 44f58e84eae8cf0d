/*
 * Turns the camera's numbered commands into measurements, shutter actions and barrel moves.
 * Parameters are written to RAM before the command goes out, and results are read from RAM after
 * it. The bulb functions also keep an ending handler in step with the shutter, and with_barrel_out
 * wraps a piece of work in its own connection.
 */
#include "models/lark250/commands.h"

#include "core/inspection_mode.h"
#include "models/lark250/link.h"
#include "platform/program.h"

namespace lark250 {

using namespace platform;

namespace {

constexpr std::uint16_t barrel_target_ram = 0x25;  // in its high four bits
constexpr std::uint16_t barrel_zone_ram = 0x6A;    // in its low four bits
// lark250_measure_af reads its step from this same address, so a bulb or release command
// overwrites that result.
constexpr std::uint16_t mode_ram = 0x54;

std::uint8_t read_result(std::uint16_t address) {
    const std::uint8_t result = lark250_ram_read(address);
    delay(10ms);
    return result;
}

}  // namespace

common::AfReading lark250_measure_af() {
    command(0x10);
    const std::uint8_t count = read_result(0x4B);
    return {.step = read_result(0x54), .count = count};
}

Photometry lark250_measure_photometry() {
    command(0x11);
    return {.ev_code = read_result(0x53), .lvlv = read_result(0x52)};
}

AeSteps measure_ae_steps() {
    command(0x11);
    return {.lvstp1_data = read_result(0x4E), .lvstp2_data = read_result(0x4F)};
}

void lark250_bulb_open(std::uint8_t mode) {
    lark250_ram_write(mode_ram, mode);
    command(0x12);
    // Registered once the open command is out, so that ending the program can close the shutter.
    on_ending(lark250_bulb_close);
}

void lark250_bulb_close() {
    on_ending(nullptr);
    command(0x13);
}

void lark250_release_shutter() {
    lark250_ram_write(mode_ram, 1);
    lark250_ram_write(0x6D, 2);
    lark250_ram_write(0x5E, 0x30);
    command(0x18);
}

void lark250_zoom_to_zone(int zone) {
    if (zone < 1 || zone > 5) return;
    const int current = lark250_ram_read(barrel_zone_ram) & 0x0F;
    if (current == zone) return;
    // Keeps the low four bits: a byte of 0x2B becomes 0x3B for zone 3.
    lark250_ram_write(barrel_target_ram, (lark250_ram_read(barrel_target_ram) & 0x0F) | zone << 4);
    delay(10ms);
    command(zone > current ? 0x16 : 0x17);
}

// The barrel is reset whichever outcome work returns, and that outcome is passed on unchanged.
core::Outcome with_barrel_out(core::Outcome (*work)()) {
    return core::in_inspection_mode([work] {
        lark250_zoom_home();
        const core::Outcome outcome = work();
        barrel_reset();
        return outcome;
    });
}

}  // namespace lark250

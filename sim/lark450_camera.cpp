/*
 * Answers codes from the PC: four of them read or write RAM and EEPROM, and the rest go to obey,
 * which moves the barrel, works the shutter or simulates a measurement. Measurements combine the
 * scene with EEPROM adjustments and leave their results in RAM for the PC to read. A barrel target
 * also passes through RAM, so it has to be written before the move.
 */
#include "sim/lark450_camera.h"

#include <algorithm>
#include <cmath>

#include "sim/digitise.h"

namespace sim {
namespace {

// The ten bits are a signed number: 0x1FF is 511 and 0x3F0 is -16.
int ten_bit_value(int high_bits, int low_byte) { return (((high_bits & 3) << 8 | (low_byte & 0xFF)) ^ 0x200) - 0x200; }

}  // namespace

Lark450Camera::Lark450Camera() : LarkCamera(256, 64, true) {
    for (std::size_t address = 0; address < eeprom.size(); ++address) eeprom[address] = address * 1237 + 321;
    std::ranges::copy(std::initializer_list<std::uint16_t>{0x01A5, 0x8019, 0xC3A3, 0x6400, 0x64F0}, &eeprom[2]);
    eeprom[15] = 0x0202;
    eeprom[16] = 42 << 8 | 28;
    for (int k = 0; k < 16; ++k) eeprom[22 + k] = ((312 + 24 * k) & 0xFF) << 8 | ((300 + 24 * k) & 0xFF);
    ram[0x30] = 0x20;  // the main switch is on
    ram[0xDD] = 0x23;  // version C
}

Task<bool> Lark450Camera::hello() {
    if (!pc.data) co_return false;
    const bool greeted = co_await exchange_greetings();
    if (!greeted) co_return false;
    co_await sleep(200us);
    set_busy(true);
    co_await until_high(&PcLines::control);
    co_await sleep(200us);
    co_return true;
}

Task<> Lark450Camera::serve(std::uint8_t code) {
    if (code != 0x01 && code != 0x02 && code != 0x09 && code != 0x0A) co_return obey(code);
    const std::uint8_t address = co_await receive();
    if (code == 0x01) {
        // A RAM write is acknowledged between address and value, while an EEPROM write takes its
        // word with no reply.
        co_await reply(0x5A);
        const std::uint8_t value = co_await receive();
        ram[address] = value;
    } else if (code == 0x02) {
        const std::uint16_t word = co_await receive_word();
        eeprom[address % 64] = word;
    } else {
        co_await reply_word(code == 0x09 ? 0x5A00 | ram[address] : eeprom[address % 64]);
    }
}

void Lark450Camera::obey(std::uint8_t code) {
    const int target = ram[0xF4] << 8 | ram[0xF5];
    switch (code) {
        case 0x18: measure_light(); break;
        case 0x21: measure_distance(); break;
        // This code moves only upwards and the next only downwards: from edge 100, a target of 48
        // changes nothing here.
        case 0x9B: move_barrel(std::max(edge_count, target)); break;
        case 0x9C: move_barrel(std::min(edge_count, target)); break;
        case 0x9D: move_barrel(0); break;
        case 0x9E: move_barrel(24); break;
        case 0xC8: ++releases; break;
        case 0xC9: shutter_open = true; break;
        case 0xCA: shutter_open = false; break;
        default: break;
    }
}

void Lark450Camera::move_barrel(int edge) {
    edge_count = edge;
    ram[0xC7] = edge >> 8;
    ram[0xC8] = edge & 0xFF;
    ram[0xC9] = edge / 24;
}

// The diode and the range's resistor divide a voltage, which is half the supply at the range's own light value.
std::uint8_t Lark450Camera::photodiode(int range) const {
    constexpr double centres[] = {9.8, 11.0, 13.0, 14.2};
    const double ratio = std::exp2(sensitivity * (light_value - centres[std::clamp(range, 1, 4) - 1]));
    return byte_of(256 * ratio / (1 + ratio));
}

void Lark450Camera::measure_light() {
    const std::uint8_t adl = ram[0xEA] = photodiode(eeprom[3] >> 4 & 7);
    const std::uint8_t adh = ram[0xEB] = photodiode(eeprom[3] >> 1 & 7);
    const auto above_anchor = [](std::uint8_t reading, int high_bits, std::uint16_t word) {
        // Undoes the divider in photodiode, so 128 is 0 stops. The floor of 1 keeps log2 from
        // zero, and the divisor is at least 1 because a byte ends at 255.
        const double stops = std::log2(std::max<double>(reading, 1) / (256 - reading));
        return (ten_bit_value(high_bits, word) + 64 * stops) * (word >> 8) / 512;
    };
    const double low_range = 32 + above_anchor(adl, eeprom[4] >> 2, eeprom[5]);
    // From 56 up the second range takes over. At its centre, the EEPROM values set at the start
    // give 80 - 16 * 100 / 512 = 76.9, stored as 77.
    ram[0xD4] = byte_of(low_range < 56 ? low_range : 80 + above_anchor(adh, eeprom[4], eeprom[6]));
}

void Lark450Camera::measure_distance() {
    // At 2 m the count is 150 + 270 = 420, stored as 1 and 0xA4. The cap keeps very near charts
    // within ten bits.
    const int count = static_cast<int>(std::min(150 + 540 / chart_metres, 1023.0));
    ram[0xE8] = count >> 8;
    ram[0xE9] = count & 0xFF;
    ram[0xD0] = step_in({22, 10, 41, {eeprom[15] >> 8, eeprom[16] & 0xFF, eeprom[16] >> 8}}, count);
}

}  // namespace sim

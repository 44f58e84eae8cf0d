#include "sim/lark250_camera.h"

#include <algorithm>
#include <cmath>

#include "sim/digitise.h"

namespace sim {
namespace {

// The firmware works from a copy of the EEPROM, made at each hello.
constexpr int eeprom_copy = 0x80;

int signed_value(std::uint8_t stored) { return stored & 0x80 ? -1 - (stored & 0x7F) : stored; }

}  // namespace

Lark250Camera::Lark250Camera() : LarkCamera(256, 64, false) {
    for (std::size_t address = 0; address < eeprom.size(); ++address) eeprom[address] = address * 29 % 97 + 1;
    eeprom[3] = 24;
    eeprom[4] = eeprom[10] = eeprom[11] = 0;
    std::fill(&eeprom[57], &eeprom[62], 0);
    ram[0x25] = 0x0C;
    ram[0x6A] = 0xA0;
}

Task<bool> Lark250Camera::hello() {
    co_await until_high(&PcLines::control);
    const bool greeted = co_await exchange_greetings();
    if (!greeted) co_return false;
    set_busy(true);
    std::ranges::copy(eeprom, &ram[eeprom_copy]);
    co_return true;
}

Task<> Lark250Camera::serve(std::uint8_t code) {
    if (code == 0x01 || code == 0x02) {
        const std::uint8_t address = co_await receive();
        const std::uint8_t data = co_await receive();
        code == 0x01 ? ram[address] = data : eeprom[address % 64] = data;
    } else if (code == 0x09 || code == 0x0A) {
        const std::uint8_t address = co_await receive();
        co_await reply(code == 0x09 ? ram[address] : eeprom[address % 64]);
    } else {
        obey(code);
    }
}

void Lark250Camera::obey(std::uint8_t code) {
    const int target_zone = ram[0x25] >> 4;
    switch (code) {
        case 0x10:
            ram[0x4B] = byte_of(af_code());
            ram[0x54] = byte_of(8 + (ram[0x4B] - 100.5) * 0.53);
            break;
        case 0x11: measure_light(); break;
        case 0x12: shutter_open = true; break;
        case 0x13: shutter_open = false; break;
        case 0x14: zone = 0; break;
        case 0x15: zone = 1; break;
        case 0x16: zone = std::max(zone, target_zone); break;
        case 0x17: zone = std::min(zone, target_zone); break;
        case 0x18: ++releases; break;
        // These three take what they see as their reference, if it is near enough to be that.
        case 0x22:
            if (std::abs(light_value - 9) < 1) second_reference_ = ram[0xA6];
            break;
        case 0x23:
            if (std::abs(chart_metres - 0.721) < 0.1) eeprom[3] = byte_of(eeprom[3] + 160 - af_code());
            break;
        case 0x25:
            if (std::abs(light_value - 15) < 1) first_reference_ = ram[0xA5];
            break;
        case 0x30: ram[0x11] = switches; break;
        default: break;
    }
    ram[0x6A] = (ram[0x6A] & 0xF0) | zone;
}

// A line in the reciprocal of the distance, whose near end is set by cell 3 and whose middle by cell 4.
double Lark250Camera::af_code() const {
    const double nearness = (1 / chart_metres - 1 / 2.9) / (1 / 0.721 - 1 / 2.9);
    const int afadj1 = eeprom[4] & 0x80 ? -(eeprom[4] & 0x7F) : eeprom[4];
    return (1 - nearness) * (middle_af_code - afadj1) + nearness * (128 + eeprom[3]);
}

// Each step value rises from its reference as the light falls, by a slope that its adjustment byte sets.
void Lark250Camera::measure_light() {
    const int first_slope = 48 + signed_value(ram[0x8A]);
    const int second_slope = 97 + lvstp2_gain * signed_value(ram[0x8B]);
    ram[0x4E] = byte_of(first_reference_ + (15 - light_value) / 3 * first_slope);
    ram[0x4F] = byte_of(second_reference_ + (9 - light_value) / 3 * second_slope);
    const double ev =
        light_value > 9 ? 15 - (15 - light_value) * first_slope / 55 : 9 - (9 - light_value) * second_slope / 92;
    ram[0x52] = byte_of(8 * (ev - 4));
    ram[0x53] = byte_of(8 * ev);
}

}  // namespace sim

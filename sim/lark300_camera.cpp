#include "sim/lark300_camera.h"

#include <algorithm>
#include <cmath>

#include "sim/digitise.h"

namespace sim {
namespace {

constexpr double film_to_lens = 0.02726;
constexpr double reciprocal_scale = 1 << 24;

// How fast the spot moves along each element: near 11800 in the first three, 12500 in the middle five and 13100 in
// the last three, no two alike.
constexpr double element_rates[] = {11660, 11930, 11780, 12320, 12630, 12500, 12380, 12700, 13220, 13000, 13150};

}  // namespace

Lark300Camera::Lark300Camera(std::string_view cpu_version)
    : LarkCamera(0x10000, 512, true), later_cpu_(!cpu_version.starts_with("01")) {
    std::ranges::copy(cpu_version, &ram[0x8018]);
    ram[0x02] = 0xFE;  // the main switch is on
    for (std::size_t address = 0; address < eeprom.size(); ++address) eeprom[address] = (address * 37 + 11) % 251;

    for (const int sensor : {0, 1}) {
        set_eeprom_word(ae_cell(0x27 + 2 * sensor), 1700);
        eeprom[ae_cell(0x2B + sensor)] = 245;
    }
    set_eeprom_word(af_cell(0x38), 5000);  // shutter delay
    for (int i = 0; i < 6; ++i) set_eeprom_word(af_cell(0x46 + 2 * i), 0x325C);
    for (int element = 0; element < 11; ++element) {
        set_eeprom_word(af_cell(0x52 + 2 * element), 0x0A00);
        eeprom[af_cell(0x68 + element)] = 0;
    }
    for (int address = high_ram(0xB3); const int word : {146, 197, 192, 200, 210, 226}) {
        set_eeprom_word(address, word);
        address += 2;
    }
}

Task<bool> Lark300Camera::hello() {
    const Duration pulse_began = now();
    co_await until_high(&PcLines::control);
    if (now() - pulse_began < 400ms) co_return false;
    const bool greeted = co_await exchange_greetings();
    set_busy(greeted);
    co_return greeted;
}

Task<> Lark300Camera::serve(std::uint8_t code) {
    if (code == 0x01 || code == 0x02) {
        const std::uint16_t address = co_await receive_word();
        const std::uint16_t data = co_await receive_word();
        code == 0x01 ? ram[address] = data & 0xFF : eeprom[address % 512] = data & 0xFF;
    } else if (code == 0x09 || code == 0x0A) {
        const std::uint16_t address = co_await receive_word();
        co_await reply_word(0x5A00 | (code == 0x09 ? read_ram(address) : eeprom[address % 512]));
    } else if (code == 0x0B) {
        const std::uint8_t count = co_await receive();
        const std::uint16_t address = co_await receive_word();
        for (int i = 0; i < count; ++i) co_await reply(read_ram(address + i));
    } else {
        co_await obey(code);
    }
    previous_code_ = code;
}

Task<> Lark300Camera::obey(std::uint8_t code) {
    const int target_zone = ram[high_ram(0x38F)];
    switch (code) {
        case 0x18: measure_light(); break;
        case 0x20: measure_distance(); break;
        case 0x23:
            if (previous_code_ == 0x22) capture_sensor();
            break;
        case 0x9B: zone = std::max(zone, target_zone); break;
        case 0x9C: zone = std::min(zone, target_zone); break;
        case 0x9D: zone = 0; break;
        case 0xC8: releases += previous_code_ == 0x88 || previous_code_ == 0x26; break;
        default: break;
    }
    if (code == 0xCA) co_await hold_bulb();
    if (code == 0xA8) co_await sleep(3s);  // the flash charges
}

// The shutter stays open until the PC holds the data line low for much longer than a request does.
Task<> Lark300Camera::hold_bulb() {
    shutter_open = true;
    while (shutter_open) {
        co_await until_low(&PcLines::data);
        shutter_open = co_await until_high(&PcLines::data, 500ms);
    }
    co_await until_high(&PcLines::data);
}

std::uint8_t Lark300Camera::read_ram(std::uint16_t address) const {
    if (address != 0x00) return ram[address];
    return (ram[0x0E] & 0x80 ? first_scan : 0xFF) & (ram[0x0E] & 0x40 ? second_scan : 0xFF);
}

void Lark300Camera::set_ram_word(int address, double value) {
    const long word = std::clamp(std::lround(value), 0L, 0xFFFFL);
    ram[address] = word >> 8;
    ram[address + 1] = word & 0xFF;
}

// The words of the centre and the circumference sensor fall as the light rises.
void Lark300Camera::measure_light() {
    const double words[] = {950 - 36 * light_value, 1000 - 38 * light_value};
    double sum = 0;
    for (const int sensor : {0, 1}) {
        const double ev =
            (eeprom_word(ae_cell(0x27 + 2 * sensor)) / 2.0 - words[sensor]) * eeprom[ae_cell(0x2B + sensor)] / 8192 +
            0.5;
        set_ram_word(high_ram(0x3A9 + 2 * sensor), words[sensor]);
        ram[high_ram(0x3A1 + sensor)] = byte_of(8 * ev);
        sum += ev;
    }
    ram[high_ram(0x3A0)] = byte_of(8 * sum / 2);
    set_ram_word(high_ram(0x3AD), 8 * words[0] + 5);
}

// The spot moves along each element with the reciprocal of the distance.
double Lark300Camera::position_signal(int element) const {
    return std::round(2600 + 8 * (element - 5) + af_sensor_shift +
                      reciprocal_scale / element_rates[element] / (chart_metres - film_to_lens));
}

// By the centre element, with the far line first and the near line if that gives less than a metre.
void Lark300Camera::measure_distance() {
    const double signal = position_signal(5) - static_cast<std::int16_t>(eeprom_word(af_cell(0x52 + 2 * 5)));
    double reciprocal = signal * eeprom_word(af_cell(0x46 + 2));
    if (reciprocal > reciprocal_scale)
        reciprocal = (signal - static_cast<std::int8_t>(eeprom[af_cell(0x68 + 5)])) * eeprom_word(af_cell(0x46 + 8));
    set_ram_word(low_ram(0xAF), reciprocal > 0 ? 4096 / (reciprocal_scale / reciprocal + film_to_lens) : 0);
}

// The patch of light from the chart is wider the nearer the chart, so the outer elements then catch more of it.
void Lark300Camera::capture_sensor() {
    const int block = high_ram(0x3B1);
    const double narrowing = (chart_metres - film_to_lens) / 2;
    for (int element = 0; element < 11; ++element) {
        set_ram_word(block + 2 * element, position_signal(element));
        set_ram_word(block + 22 + 2 * element, 900 - 40 * std::abs(element - 5) * narrowing);
    }
    set_ram_word(block + 44, 590);
}

}  // namespace sim

// A Lark 300, with its AE and AF out of adjustment.
#pragma once

#include <string_view>

#include "sim/lark_camera.h"

namespace sim {

class Lark300Camera final : public LarkCamera {
public:
    // Five characters. Any version but "01..." has the memory layout of "02...".
    explicit Lark300Camera(std::string_view cpu_version = "02A13");

    std::uint16_t eeprom_word(int address) const { return eeprom[address] << 8 | eeprom[address + 1]; }
    void set_eeprom_word(int address, std::uint16_t word) {
        eeprom[address] = word >> 8, eeprom[address + 1] = word & 0xFF;
    }

    // The key matrix's two scan lines. A closed switch pulls its bit low.
    std::uint8_t first_scan = 0xFF;
    std::uint8_t second_scan = 0xFF;
    // Added to every AF element's position signal.
    int af_sensor_shift = 0;

private:
    // The later CPU has moved things up by a few cells.
    int low_ram(int address) const { return address + (later_cpu_ ? 3 : 0); }
    int high_ram(int address) const { return address + (later_cpu_ ? 6 : 0); }
    int ae_cell(int address) const { return address + (later_cpu_ ? 3 : 0); }
    int af_cell(int address) const { return address + (later_cpu_ ? 5 : 0); }

    Task<bool> hello() override;
    Task<> serve(std::uint8_t code) override;
    Task<> obey(std::uint8_t code);
    Task<> hold_bulb();

    std::uint8_t read_ram(std::uint16_t address) const;
    void set_ram_word(int address, double value);
    void measure_light();
    double position_signal(int element) const;
    void measure_distance();
    void capture_sensor();

    bool later_cpu_;
    int previous_code_ = 0;
};

}  // namespace sim

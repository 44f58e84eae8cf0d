// A simulated camera of the DL family: its memories, its functions and what its port cells drive.
// It starts out of adjustment. Its function codes are those of samples/DL2880.DAT, and of no real camera.
#pragma once

#include <array>

#include "sim/dl_link.h"

namespace sim {

class DlCamera final : public DlLink {
public:
    DlCamera();

    // The pulse count at which this lens really stands at that AF step.
    static constexpr int true_pulses(int step) { return 40 + 16 * step; }

    // The instruments.
    double light_value = 12;
    double chart_metres = 2;
    double battery_volts = 6;

    std::array<std::uint8_t, 0x1000> cells{};  // four bits each; the switches are in the port cells
    std::array<std::uint16_t, 50> eeprom{};
    bool flash_charges = true;

    // What a person at the bench sees.
    bool shutter_open = false;
    int releases = 0;
    int pre_flashes = 0;
    int full_flashes = 0;
    std::optional<int> zoom_code;  // none at the reset position
    int lens_pulses = 0;           // at the last release
    double exposure_error = 0;     // at the last release, in EV
    bool motor_turns() const;
    bool charger_runs() const;

    std::uint8_t byte(int address) const { return cells[address + 1] << 4 | cells[address]; }
    void set_byte(int address, int value);

    void follow(const platform::Screen& screen) override;

private:
    std::uint8_t read_cell(int address) override;
    void write_cell(int address, std::uint8_t value) override;
    Duration execute() override;

    std::uint16_t word(int low_address) const { return byte(low_address + 2) << 8 | byte(low_address); }
    bool charged_for(Duration length) const { return charging_since_ && now() - *charging_since_ >= length; }
    void load_adjustments();
    void store_adjustments();
    void measure_distance();
    void measure_light();
    void release();

    std::optional<Duration> charging_since_;
};

}  // namespace sim

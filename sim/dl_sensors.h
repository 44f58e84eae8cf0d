// What the sensors of the simulated DL camera read, with the flaws of this one body.
#pragma once

#include <cstdint>

namespace sim::dl {

struct AfTrim {
    int offset;
    int near_slope;
    int far_slope;
};

// In eighths of an AF step. The zones are centre, left and right, from 0.
std::uint8_t af_reading(int zone, double metres, AfTrim trim);
// How much of the infrared beam comes back.
std::uint8_t af_sum(int zone, double metres);

// In eighths of an EV above LV 3. The zones are centre and outer, from 0.
std::uint8_t ae_reading(int zone, double light_value, int offset, int gain);

std::uint8_t battery_reading(double volts);

}  // namespace sim::dl

/*
 * Turns distance, light and voltage at the bench into converter bytes, with AF errors that vanish
 * when the trims equal this body's true ones.
 */
#include "sim/dl_sensors.h"

#include "sim/digitise.h"

namespace sim::dl {
namespace {

// A camera in adjustment reads 11.5 steps at the middle distance, 11 more at the near one and 7 less at the far one.
constexpr double middle_metres = 1.346;
constexpr double near_metres = 0.748;
constexpr double far_metres = 3.062;

constexpr AfTrim true_trims[] = {{46, 120, 140}, {37, 137, 110}, {50, 105, 150}};
constexpr double offset_weights[] = {1, 1, 0.5};
constexpr double sums_at_one_metre[] = {220, 196, 187};

constexpr double raw_in_the_dark[] = {96, 100};
constexpr double raw_per_ev = 7;

}  // namespace

std::uint8_t af_reading(int zone, double metres, AfTrim trim) {
    const AfTrim& truth = true_trims[zone];
    const bool near = metres < middle_metres;
    // The share runs from 0 at the middle distance to 1 at the near or far one, evenly in 1 /
    // metres. With true trims, 0.748 m reads 92 + 88 = 180.
    const double share = (1 / metres - 1 / middle_metres) / (1 / (near ? near_metres : far_metres) - 1 / middle_metres);
    const int slope_error = near ? truth.near_slope - trim.near_slope : truth.far_slope - trim.far_slope;
    return byte_of(92 + (trim.offset - truth.offset) * offset_weights[zone] +
                   share * (near ? 88 : -56) * (256 + slope_error) / 256);
}

std::uint8_t af_sum(int zone, double metres) { return byte_of(sums_at_one_metre[zone] / (metres * metres)); }

std::uint8_t ae_reading(int zone, double light_value, int offset, int gain) {
    // At LV 12, gain 120 and offset 95 bring the centre to 180 * 120 / 128 + 95 - 200 = 63.75,
    // stored as 64.
    return byte_of((raw_in_the_dark[zone] + raw_per_ev * light_value) * gain / 128 + offset - 200);
}

std::uint8_t battery_reading(double volts) { return byte_of(volts / 9.3 * 255); }

}  // namespace sim::dl

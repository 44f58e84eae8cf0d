// The camera's measurements: distance, light, and its A/D converter.
#pragma once

#include <array>
#include <cstdint>

namespace dlcheck {

// Centre, left, right.
constexpr int af_zones = 3;

struct AfResults {
    std::array<std::uint8_t, af_zones> steps;  // in eighths of an AF step
    std::uint8_t total;                        // likewise
    std::array<std::uint8_t, af_zones> sums;   // I1 + I2
};

AfResults run_af_measurement(int setting = 0);

// All in eighths of an EV.
struct AeResults {
    std::uint8_t centre_bv;
    std::uint8_t outer_bv;
    std::uint8_t centre_ev;
    std::uint8_t outer_ev;
    std::uint8_t exposure_ev;
};

AeResults run_ae_measurement();
// With the camera's own exposure data and film speed, as before a release.
AeResults prepare_and_run_ae_measurement();

int run_ad_conversion();

}  // namespace dlcheck

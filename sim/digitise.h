// What a camera's converter makes of a sensor's value.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sim {

// The nearest byte: a value beyond the converter's range stays at its end.
inline std::uint8_t byte_of(double value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 255.0)));
}

}  // namespace sim

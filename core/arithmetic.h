// Small arithmetic for the procedures.
#pragma once

#include <cstdint>

namespace core {

// `result` with one of its bits set to the value of one bit of `source`.
constexpr std::uint16_t copy_bit(std::uint16_t source, int source_bit, std::uint16_t result, int result_bit) {
    return static_cast<std::uint16_t>((result & ~(1 << result_bit)) | (source >> source_bit & 1) << result_bit);
}

constexpr float slope(float a, float b, float c, float d) { return (a - b) / (c - d); }

// Both bounds are inside.
template <class Number>
struct Range {
    Number low;
    Number high;

    constexpr bool holds(Number value) const { return low <= value && value <= high; }
};

}  // namespace core

// Bits, bytes, and the one way from a floating value to an integer.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>

namespace platform {

constexpr std::uint8_t bit(int number) { return static_cast<std::uint8_t>(1U << number); }
constexpr std::uint8_t low_byte(int value) { return static_cast<std::uint8_t>(value); }
constexpr std::uint8_t high_byte(int value) { return static_cast<std::uint8_t>(value >> 8); }

// The word made of the low eight bits of each argument.
constexpr std::uint16_t make_word(int high, int low) {
    return static_cast<std::uint16_t>(low_byte(high) << 8 | low_byte(low));
}

// The value truncated toward zero; nothing if it is not finite or does not fit.
template <std::integral Integer>
constexpr std::optional<Integer> truncated(double value) {
    static_assert(sizeof(Integer) <= 4, "the bounds must be exact in a double");
    using Limits = std::numeric_limits<Integer>;
    if (value > Limits::min() - 1.0 && value < Limits::max() + 1.0) return static_cast<Integer>(value);
    return std::nullopt;
}

}  // namespace platform

// The two one-byte forms in which the LARK 250 stores a signed adjustment.
#pragma once

#include <cstdint>
#include <optional>

namespace lark250 {

// The offset-sign form holds -128 to 127: a negative value v is stored as 127 - v.
constexpr int from_offset_sign(std::uint8_t stored) { return stored < 128 ? stored : 127 - stored; }

constexpr std::optional<std::uint8_t> offset_sign(int value) {
    if (value < -128 || value > 127) return std::nullopt;
    return value >= 0 ? value : 127 - value;
}

// In the sign-magnitude form bit 7 is the sign. A step away from zero that passes 10 is refused.
constexpr std::optional<std::uint8_t> step_sign_magnitude_up(std::uint8_t stored) {
    if (stored & 0x80) return stored == 0x81 ? 0 : stored == 0x80 ? 1 : stored - 1;
    if (stored >= 0x0A) return std::nullopt;
    return stored + 1;
}

constexpr std::optional<std::uint8_t> step_sign_magnitude_down(std::uint8_t stored) {
    if (!(stored & 0x80)) return stored == 0 ? 0x81 : stored - 1;
    if (stored >= 0x8A) return std::nullopt;
    return stored + 1;
}

}  // namespace lark250

// The arithmetic of the Lark 300's AE adjustment.
#pragma once

#include <cstdint>
#include <optional>

#include "core/text.h"

namespace lark300 {

constexpr core::Text aim_at_lv15{"ADJUSTMENT VALUE IS ABOUT +0.7 EV.", "調整値は約 +0.7 EV です。"};

constexpr double ev_from_raw(int raw) { return raw / 8.0; }

// Kelvin, in steps of 1/128.
std::uint16_t temperature_word(int centigrade);

// The line through one sensor's words at LV6 and LV15. A constant that does not fit its cells is missing.
struct AeLine {
    float katamuki;  // the slope, in EV per step of the word
    std::optional<std::uint8_t> hu_adj;
    std::optional<std::uint16_t> hw_lvdif;

    bool usable() const { return hu_adj && hw_lvdif; }
};
AeLine fit_ae_line(std::uint16_t at_lv6, std::uint16_t at_lv15);

}  // namespace lark300

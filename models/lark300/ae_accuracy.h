// The arithmetic of the Lark 300's AE adjustment.
#pragma once

#include <cstdint>

#include "core/text.h"
#include "platform/numbers.h"

namespace lark300 {

constexpr core::Text aim_at_lv15{"ADJUSTMENT VALUE IS ABOUT +0.7 EV.", "調整値は約 +0.7 EV です。"};

constexpr double ev_from_raw(int raw) { return raw / 8.0; }

// Kelvin, in steps of 1/128.
std::uint16_t temperature_word(int centigrade);

// The line through one sensor's words at LV6 and LV15. Two equal words give values that are not finite.
struct AeLine {
    float katamuki;  // the slope, in EV per step of the word
    double hu_adj;
    double hw_lvdif;

    // Nothing if the value does not fit its cells.
    auto hu_adj_byte() const { return platform::truncated<std::uint8_t>(hu_adj); }
    auto hw_lvdif_word() const { return platform::truncated<std::uint16_t>(hw_lvdif); }
    bool usable() const { return hu_adj_byte() && hw_lvdif_word(); }
};
AeLine fit_ae_line(std::uint16_t at_lv6, std::uint16_t at_lv15);

}  // namespace lark300

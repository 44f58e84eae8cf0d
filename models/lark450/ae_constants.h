// The arithmetic of the LARK450's AE: the brightness table, and the constants from the photodiode's readings.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace lark450 {

struct BvEntry {
    float lv;
    std::int16_t bv_code;
    std::int16_t ev_code;
};

// LV7 to LV15, in eighths.
constexpr auto bv_table = [] {
    std::array<BvEntry, 65> table{};
    for (std::int16_t i = 0; BvEntry & row : table) {
        row = {7.0F + static_cast<float>(i) / 8, static_cast<std::int16_t>(16 + i), static_cast<std::int16_t>(56 + i)};
        ++i;
    }
    return table;
}();

const BvEntry& nearest_bv_row(std::uint8_t ram_bv);

// The converter's readings in the two ranges that RpdL and RpdH select.
struct AdReadings {
    std::uint8_t adl;
    std::uint8_t adh;
};

// The reading nearer to its target, and the code of its range.
struct ChosenReading {
    std::uint8_t value;
    std::uint8_t rpd;
};
ChosenReading get_all(AdReadings at_lv9);
ChosenReading get_ahh(AdReadings at_lv15);

struct AeReadings {
    ChosenReading all;  // at LV9, with RpdL
    ChosenReading ahh;  // at LV15, with RpdH
    std::uint8_t AmL;   // at LV12, in the range RpdL
    std::uint8_t d12;   // at LV12, in the range RpdH
};

struct AeConstants {
    std::int16_t KL, KH, RL, RH;
};

// Nothing if a reading is 0, or if RL and RH show that the light was not changed, or changed in the wrong order.
std::optional<AeConstants> compute_ae_constants(const AeReadings& readings);

}  // namespace lark450

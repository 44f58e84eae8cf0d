/*
 * Turns photodiode readings into the four AE constants. Each reading becomes an exposure in 64ths
 * of a stop; KL and KH are the negated exposures at LV9 and LV15, and RL and RH set the nominal 24
 * BV codes from there to LV12 against the change that was read. get_all and get_ahh choose the
 * ranges, and the LV12 readings must come from those same ranges.
 */
#include "models/lark450/ae_constants.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"

namespace lark450 {

using platform::truncated;

namespace {

constexpr double bv_at_lv9 = 32.0;
constexpr double bv_at_lv12 = 56.0;
constexpr double bv_at_lv15 = 80.0;

// RL and RH are 192 divided by the stops that the reading moved: 64 for an ideal sensor, thousands for mere noise.
constexpr int largest_r = 511;

ChosenReading nearer_to(int target, AdReadings readings, std::uint8_t low_range) {
    if (std::abs(readings.adl - target) <= std::abs(readings.adh - target)) return {readings.adl, low_range};
    return {readings.adh, static_cast<std::uint8_t>(low_range + 1)};
}

// The reading as an exposure, in 64ths of a stop.
double stops_x64(std::uint8_t reading) { return std::log10(reading / (256.0 - reading)) / std::log10(2.0) * 64.0; }

// A reading of 128 gives 0, and 102 gives 38, from an exposure of -38.04.
std::int16_t compute_k(std::uint8_t reading) { return truncated<std::int16_t>(stops_x64(reading) * -1.0).value(); }

// k cancels the exposure at the end level, so the divisor is the distance that the reading moved:
// 3 stops are 192, and 24 / 192 * 512 = 64. A move of 24 (3/8 of a stop) or less goes past
// largest_r and gives nothing.
std::optional<std::int16_t> compute_r(double bv_at_end, std::int16_t k, std::uint8_t at_lv12) {
    const auto r = truncated<std::int16_t>((bv_at_lv12 - bv_at_end) / (k + stops_x64(at_lv12)) * 512.0);
    return r && std::abs(*r) <= largest_r ? r : std::nullopt;
}

}  // namespace

const BvEntry& nearest_bv_row(std::uint8_t ram_bv) {
    // The codes run from 16 to 80 without gaps, so the code less 16 is the row: 32 gives row 16,
    // which is LV9.
    return bv_table[std::clamp<int>(ram_bv, bv_table.front().bv_code, bv_table.back().bv_code) -
                    bv_table.front().bv_code];
}

ChosenReading get_all(AdReadings at_lv9) { return nearer_to(0x66, at_lv9, 1); }

ChosenReading get_ahh(AdReadings at_lv15) { return nearer_to(0x98, at_lv15, 3); }

std::optional<AeConstants> compute_ae_constants(const AeReadings& readings) {
    const auto& [all, ahh, AmL, d12] = readings;
    // log10(0) is minus infinity, which no int16_t can hold, so zeros must be turned away before
    // compute_k.
    if (all.value == 0 || ahh.value == 0 || AmL == 0 || d12 == 0) return std::nullopt;
    const std::int16_t KL = compute_k(all.value);
    const std::int16_t KH = compute_k(ahh.value);
    const auto RL = compute_r(bv_at_lv9, KL, AmL);
    const auto RH = compute_r(bv_at_lv15, KH, d12);
    if (!RL || !RH || (*RL < 0) != (*RH < 0)) return std::nullopt;
    return AeConstants{KL, KH, *RL, *RH};
}

}  // namespace lark450

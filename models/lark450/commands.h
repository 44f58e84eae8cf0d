// The LARK450's one-byte commands, with the parameters they take from RAM and the results they leave there.
// None of them pauses.
#pragma once

#include <cstdint>

#include "core/frames.h"
#include "models/common/af_steps.h"

namespace lark450 {

// The barrel's position is a count of edges. These are its eleven zones, from the wide end.
constexpr std::uint16_t zone_targets[] = {24, 33, 42, 54, 67, 83, 102, 123, 147, 174, 236};
constexpr std::uint16_t wide_end = zone_targets[0];
constexpr std::uint16_t below_tele_end = zone_targets[9];
constexpr std::uint16_t tele_end = zone_targets[10];

struct LensPosition {
    std::int16_t edge;
    std::uint8_t step;
};

inline void lens_prepare() { core::send_command(0xCB); }
inline void lark450_zoom_home() { core::send_command(0x9D); }
LensPosition lens_to_initial();
LensPosition lark450_zoom_to_zone_up(std::uint16_t target);
LensPosition lark450_zoom_to_zone_down(std::uint16_t target);

// The d2 value is used only with the d2 flag, and then in place of the exposure code.
void lark450_bulb_open(std::uint8_t d2_value = 0, std::uint8_t d0_value = 1, bool d2_flag = false);
void lark450_bulb_close();
void lark450_release_shutter(std::uint8_t ev_code, std::uint8_t d2_value, std::uint8_t d0_value, bool d2_flag);
inline void release_with_ev_code(std::uint8_t ev_code) { lark450_release_shutter(ev_code, 0, 1, false); }

// Returns `ram_bv`.
std::uint8_t lark450_measure_photometry();
common::AfReading lark450_measure_af();

// No procedure sends this.
std::uint8_t lark450_cmd_10();

}  // namespace lark450

// The LARK 250's one-byte commands, with the parameters they take from RAM and the results they leave there.
#pragma once

#include <cstdint>

#include "core/frames.h"
#include "models/common/af_steps.h"

namespace lark250 {

// Every command is followed by this pause.
inline void command(std::uint8_t code) { core::send_command(code, std::chrono::milliseconds(10)); }

common::AfReading lark250_measure_af();

struct Photometry {
    std::uint8_t ev_code;
    std::uint8_t lvlv;
};
Photometry lark250_measure_photometry();

struct AeSteps {
    std::uint8_t lvstp1_data;
    std::uint8_t lvstp2_data;
};
AeSteps measure_ae_steps();

void lark250_bulb_open(std::uint8_t mode);
void lark250_bulb_close();
void lark250_release_shutter();

inline void barrel_reset() { command(0x14); }
// To zone 1.
inline void lark250_zoom_home() { command(0x15); }
void lark250_zoom_to_zone(int zone);

// A connection in which the barrel stands at zone 1 for the work, and is reset after it.
core::Outcome with_barrel_out(core::Outcome (*work)());

// The camera calibrates itself on these three.
inline void ae_lv9_step_22() { command(0x22); }
inline void af_near_step_23() { command(0x23); }
inline void ae_lv15_step_25() { command(0x25); }

inline void switch_scan_30() { command(0x30); }

// No procedure sends these.
inline void lark250_cmd_20() { command(0x20); }
inline void lark250_cmd_21() { command(0x21); }
inline void lark250_cmd_24() { command(0x24); }
inline void lark250_cmd_31() { command(0x31); }

}  // namespace lark250

// The Lark 300's one-byte commands, with the parameters they take from RAM and the results they leave there.
#pragma once

#include <cstdint>

#include "core/frames.h"

namespace lark300 {

std::uint16_t ram_read_word(std::uint16_t address);
std::uint16_t eeprom_read_word(std::uint16_t address);
void ram_write_word(std::uint16_t address, std::uint16_t word);
void eeprom_write_word(std::uint16_t address, std::uint16_t word);

// In eighths of an EV.
struct Photometry {
    std::uint8_t overall;
    std::uint8_t centre;
    std::uint8_t circumference;
};
void start_photometry();
Photometry measure_photometry();

// 4096 divided by the distance in metres.
std::int16_t measure_af();
inline void af_step_21() { core::send_command(0x21); }
inline void af_step_22() { core::send_command(0x22); }
inline void af_step_23() { core::send_command(0x23); }

struct ReleaseKind {
    std::uint8_t level;
    std::uint8_t mode;
};
constexpr ReleaseKind normal_release{.level = 6, .mode = 2};
constexpr ReleaseKind release_with_flash{.level = 24, .mode = 3};

inline void release_start_88() { core::send_command(0x88); }
inline void release_step_26() { core::send_command(0x26); }
inline void release_end_c8() { core::send_command(0xC8); }
void release_shutter(std::uint8_t bv, std::uint16_t exposure, std::uint8_t mode);
// A release under the camera's own metering. The readings are shown before the shutter runs.
void ae_release(void (*show)(Photometry) = nullptr);
// Returns when the flash is charged again.
void flash_release();

// The camera stays busy, and takes no byte, until the bulb is closed.
void bulb_open(std::uint16_t exposure, std::uint8_t argument);
void bulb_close();

void zoom_home();
void zoom_to_zone_up(int zone);
void zoom_to_zone_down(int zone);

// No procedure sends these.
void cmd_15();
inline void cmd_24() { core::send_command(0x24); }
inline void cmd_25() { core::send_command(0x25); }
inline void cmd_9e() { core::send_command(0x9E); }
void cmd_aa();
void cmd_ab();
void cmd_ac();
void cmd_ad();
void cmd_ae();

}  // namespace lark300

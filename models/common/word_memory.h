// What the LARK450 and the Lark 70 have in common: one-byte addresses, an EEPROM of words, and the trim in word 2.
#pragma once

#include <cstdint>

#include "core/frames.h"
#include "platform/numbers.h"

namespace common {

inline std::uint8_t read_ram_byte(std::uint16_t address) {
    return platform::low_byte(core::request_word({core::ram_read_code, platform::low_byte(address)}));
}

inline std::uint16_t read_eeprom_word(std::uint16_t address) {
    return core::request_word({core::eeprom_read_code, platform::low_byte(address)});
}

inline void write_eeprom_word(std::uint16_t address, std::uint16_t word) {
    using namespace platform;
    core::exchange_frame({core::eeprom_write_code, low_byte(address), high_byte(word), low_byte(word)});
}

// After every hello the two halves of this word's low byte are copied into RAM.
constexpr std::uint16_t trim_word = 2;
constexpr std::uint16_t dadj_ram = 0x40;
constexpr std::uint16_t osc_ram = 0x41;
constexpr std::uint8_t dadj_of(std::uint16_t word) { return word >> 4 & 0x0F; }
constexpr std::uint8_t osc_of(std::uint16_t word) { return word & 0x0F; }

}  // namespace common

// The frames that reach the camera's RAM and EEPROM, with the chosen model's commands.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>

#include "camterm/wire.h"

namespace camterm {

// One transaction. The reply is in `wire_rx_buffer`.
WireStatus send_frame(std::initializer_list<std::uint16_t> bytes, int reply_length);

constexpr std::uint8_t unread_ram_value = 27;

struct RamReading {
    WireStatus status;
    std::uint8_t value;  // `unread_ram_value` after a failure
};

// An address is a page and an offset. Nothing is sent for a page that the model lacks, and it reads as 0.
RamReading read_ram_byte(std::uint16_t address);
WireStatus write_ram_byte(std::uint16_t address, std::uint8_t value);

// The caller has made sure that the model has the command.
std::optional<std::uint16_t> read_eeprom_word(std::uint8_t address);
WireStatus write_eeprom_word(std::uint8_t address, std::uint16_t word);

}  // namespace camterm

// Frames over the running program's link. A failing byte abandons the frame through `link_error_jump`.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "platform/timing.h"

namespace core {

enum MemoryCommand : std::uint8_t {
    ram_write_code = 0x01,
    eeprom_write_code = 0x02,
    end_inspection_code = 0x08,
    ram_read_code = 0x09,
    eeprom_read_code = 0x0A,
    ram_block_read_code = 0x0B,
};

// One byte, and after it no pause but the caller's.
void send_command(std::uint8_t code, platform::Duration pause = {});

// Sends the bytes, receives the reply and makes the link's pause.
void exchange_frame(std::initializer_list<std::uint8_t> bytes, std::span<std::uint8_t> reply = {});
// The same with a reply of one byte, or of two with the high byte first.
std::uint8_t request_byte(std::initializer_list<std::uint8_t> bytes);
std::uint16_t request_word(std::initializer_list<std::uint8_t> bytes);

// The frames with 16-bit addresses. An EEPROM cell is written as a word and reads back as a byte.
void ram_write(std::uint16_t address, std::uint16_t data);
void eeprom_write(std::uint16_t address, std::uint16_t data);
std::uint8_t ram_read(std::uint16_t address);
std::uint16_t eeprom_read(std::uint16_t address);
void ram_read_block(std::uint16_t address, std::span<std::uint8_t> results);

}  // namespace core

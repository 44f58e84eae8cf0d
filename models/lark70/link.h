// The Lark 70's link: the calibrated link with its own sender, hello and exit, and frames of one-byte addresses.
#pragma once

#include <cstdint>

#include "core/link_error.h"
#include "core/outcome.h"
#include "models/common/word_memory.h"

namespace lark70 {

// A further value of `long_busy_command`, which only the printer port's final phase knows and clears.
constexpr int busy_going_home = 0x90;

core::LinkError lark70_SendByte(std::uint8_t value);
// The hello, then the copy of the trim into RAM.
core::LinkError lark70_link_hello();

core::Outcome lark70_enter_inspection_mode();
void lark70_leave_inspection_mode();

void lark70_ram_write(std::uint16_t address, std::uint16_t data);
constexpr auto lark70_ram_read = common::read_ram_byte;
constexpr auto lark70_eeprom_read = common::read_eeprom_word;
constexpr auto lark70_eeprom_write = common::write_eeprom_word;

}  // namespace lark70

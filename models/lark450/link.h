// The LARK450's link: one request value for both directions, and frames without a pause.
#pragma once

#include <cstdint>

#include "core/link_error.h"
#include "core/outcome.h"
#include "models/common/word_memory.h"

namespace lark450 {

core::LinkError lark450_SendByte(std::uint8_t value);
core::Received lark450_RecvByte();
// The hello, then the copy of the trim into RAM.
core::LinkError lark450_link_hello();

core::Outcome lark450_enter_inspection_mode();

void lark450_ram_write(std::uint16_t address, std::uint16_t value);
constexpr auto lark450_ram_read = common::read_ram_byte;
constexpr auto lark450_eeprom_read = common::read_eeprom_word;
constexpr auto lark450_eeprom_write = common::write_eeprom_word;

}  // namespace lark450

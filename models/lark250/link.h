// The LARK 250's link: its busy line is low while it is busy, and addresses and data are single bytes.
#pragma once

#include <cstdint>

#include "core/link_error.h"
#include "core/outcome.h"

namespace lark250 {

core::LinkError lark250_SendByte(std::uint8_t value);
core::Received lark250_RecvByte();
core::LinkError lark250_SendHello();

core::Outcome lark250_enter_inspection_mode();

void lark250_ram_write(std::uint16_t address, std::uint16_t data);
void lark250_eeprom_write(std::uint16_t address, std::uint16_t data);
std::uint8_t lark250_ram_read(std::uint16_t address);
std::uint16_t lark250_eeprom_read(std::uint16_t address);

}  // namespace lark250

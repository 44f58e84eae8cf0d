// Reading the EEPROM out, a page of 64 cells at a time.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/text.h"

namespace core {

using EepromPage = std::array<std::uint16_t, 64>;

constexpr Line eeprom_read_title{1, green, {"READING EEPROM DATA.", "EEPROM DATA の読み込み"}};

EepromPage eeprom_read_block(int start);

void show_eeprom_cell(int index, ColourRole role, int address, std::uint16_t value);
void show_eeprom_page(int start, const EepromPage& values, std::string_view header = "ADDRESS   DATA");
void show_eeprom_read_screen();

// 1 to 8, or nothing on Esc.
std::optional<int> input_page_number();

void eeprom_read_item();

}  // namespace core

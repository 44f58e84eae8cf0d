// Rewriting single EEPROM cells, and writing the fixed values.
#pragma once

#include <cstdint>
#include <optional>

#include "core/keys.h"
#include "core/text.h"

namespace core {

constexpr Text address_prompt{"INPUT ADDRESS AND PUSH ENTER KEY.   = = = =>",
                              "ｱﾄﾞﾚｽを入力し ENTER KEY を押して下さい  = =>"};
constexpr Text data_prompt{"INPUT NEW DATA AND PUSH ENTER KEY.  = = = =>",
                           "新ﾃﾞｰﾀを入力し ENTER KEY を押して下さい = =>"};

enum class RewritePiece { question = 1, new_value, ask_data, address, current_value, ask_address, header };
void eeprom_rewrite_screen(RewritePiece kind, int row = 0, std::uint16_t value = 0);

// Nothing on Esc.
std::optional<std::uint16_t> input_eeprom_address();
std::optional<std::uint16_t> input_eeprom_data();
bool ask_continue_rewrite(Key (*next_key)() = get_key);

void show_eeprom_cell_current(std::uint16_t address, int row);
void eeprom_write_show(std::uint16_t address, std::uint16_t data, int row);

// The dialogue of the rewrite item, with a program's own way of asking.
struct RewritePrompts {
    std::optional<std::uint16_t> (*address)();
    std::optional<std::uint16_t> (*data)();
    bool (*go_on)();
};
void rewrite_cells(const RewritePrompts& ask);

void eeprom_rewrite_item();

Key confirm_fixed_values();
// The camera must be in inspection mode.
void write_fixed_values();

}  // namespace core

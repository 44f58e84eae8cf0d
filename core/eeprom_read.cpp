/*
 * Shows the EEPROM in pages of 64 cells, read through the running program's own read function. The
 * item runs in inspection mode: it reads a page whole, draws it, then asks for the next page
 * number until Esc.
 */
#include "core/eeprom_read.h"

#include "core/console.h"
#include "core/inspection_mode.h"
#include "core/keys.h"
#include "core/number_input.h"
#include "core/screens.h"

namespace core {

using namespace platform;

EepromPage eeprom_read_block(int start) {
    EepromPage values{};
    for (std::uint16_t& value : values) value = program().eeprom.read(start++);
    return values;
}

void show_eeprom_cell(int index, ColourRole role, int address, std::uint16_t value) {
    std::string cell = format("%03d[%02XH] %5u", address, address, value);
    if (settings.debug_mode) cell += format(" %0*X", program().style.debug_cell_digits, value);
    // Four columns of 16 cells, each 20 wide, under the headers at 1, 21, 41 and 61. Index 37 goes
    // to column 2 * 20 + 1 = 41 and row 5 + 4 = 9.
    print_at(index / 16 * 20 + 1, index % 16 + 4, role, cell);
}

void show_eeprom_page(int start, const EepromPage& values, std::string_view header) {
    for (const int column : {1, 21, 41, 61}) print_at(column, 3, magenta, header);
    for (int i = 0; i < std::ssize(values); ++i) show_eeprom_cell(i, white, start + i, values[i]);
}

void show_eeprom_read_screen() {
    constexpr Text page_prompt{"INPUT DISPLAYED PAGE NUMBERS(1 - 8). AND PUCH ENTER KEY.",
                               "表示する頁番号( 1 - 8 )を入力して下さい 。------------------------> "};
    show_screen({eeprom_read_title, {22, cyan, page_prompt}, escape_line()});
}

std::optional<int> input_page_number() {
    for (;;) {
        blank_field(75, 22, 5);
        const auto typed = input_unsigned(1);
        if (!typed) return std::nullopt;
        // Digits outside 1 to 8 are refused by blanking the field and asking again.
        if (typed->value > 0 && typed->value <= 8) return typed->whole();
    }
}

void eeprom_read_item() {
    in_inspection_mode([] {
        // Page 1 appears without a question, and the empty result of Esc ends the loop.
        for (std::optional<int> page = 1; page; page = input_page_number()) {
            // Page 3 starts at cell 128.
            const int start = (*page - 1) * 64;
            show_reading();
            const EepromPage values = eeprom_read_block(start);
            show_eeprom_read_screen();
            print_at(60, 20, cyan, format("CURRENT PAGE =  %2d.", *page));
            show_eeprom_page(start, values);
            beep(1);
            // Drops keys pressed during the reading, which would otherwise count as the next page
            // number.
            flush_keys();
        }
    });
}

}  // namespace core

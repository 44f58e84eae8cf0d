/*
 * Runs the two EEPROM menu items, both wholly within inspection mode. Reading shows block 0 as a
 * single page and waits for Esc. Rewriting leaves the sequence to rewrite_cells and supplies its
 * three prompts, for the address, the data and whether to go on.
 */
#include "models/common/eeprom_items.h"

#include "core/console.h"
#include "core/eeprom_read.h"
#include "core/eeprom_rewrite.h"
#include "core/inspection_mode.h"
#include "core/screens.h"
#include "models/common/typed_line.h"

namespace common {

using namespace core;
using namespace platform;

namespace {

void lark250_show_eeprom_page(int start, const EepromPage& values) {
    show_screen({eeprom_read_title, escape_line(23)});
    show_eeprom_page(start, values, "ADDRESS  DATA");
}

// There is no way out of these prompts but a number that is accepted.
std::optional<std::uint16_t> input_line_within(ColourRole role, Text prompt, InputLimit limit) {
    print_row_at(1, 22, role, prompt);
    move_cursor(50, 22);
    // With a limit of 255, a typed 256 is refused and 255 accepted. The accepted line is converted
    // once more and narrowed to 16 bits, so the limit must not exceed 65535.
    return text_to_long(read_line_until(
        [limit](std::string_view line) { return check_all_digits(line) && text_to_long(line) <= limit.highest; }));
}

auto lark250_input_eeprom_address() { return input_line_within(white, address_prompt, program().eeprom.address); }
auto lark250_input_eeprom_data() { return input_line_within(cyan, data_prompt, program().eeprom.data); }
bool lark250_ask_continue_rewrite() { return ask_continue_rewrite(read_key); }

}  // namespace

void lark250_eeprom_read_item() {
    in_inspection_mode([] {
        // This message stands while the block is being read, and the page then replaces it.
        show_screen({{10, white, reading}});
        lark250_show_eeprom_page(0, eeprom_read_block(0));
        beep(1);
        wait_esc();
    });
}

void lark250_eeprom_rewrite_item() {
    in_inspection_mode(
        [] { rewrite_cells({lark250_input_eeprom_address, lark250_input_eeprom_data, lark250_ask_continue_rewrite}); });
}

}  // namespace common

/*
 * Writes EEPROM cells in two ways: one by one in a dialogue, or from a table of fixed values.
 * rewrite_cells leads the dialogue through address, current value, new data and the question
 * whether to go on, and takes the three inputs as functions so that a program can replace them.
 * The screen work of these steps goes through eeprom_rewrite_screen. For the table,
 * confirm_fixed_values only returns the key, and its caller decides whether write_fixed_values
 * follows.
 */
#include "core/eeprom_rewrite.h"

#include "core/console.h"
#include "core/inspection_mode.h"
#include "core/number_input.h"
#include "core/screens.h"

namespace core {

using namespace platform;

namespace {

// Entries take every second row, 5, 7 and so on to 19, which makes eight to a screen.
constexpr int first_entry_row = 5;
constexpr int last_entry_row = 19;

constexpr struct {
    std::uint16_t address;
    std::uint16_t value;
} fixed_values[] = {{18, 4000}, {19, 4500}, {20, 4750}, {21, 5250}, {22, 5500}, {34, 120},  {58, 4883},  {59, 7196},
                    {76, 2570}, {77, 2833}, {78, 6432}, {94, 3082}, {95, 2052}, {96, 1028}, {98, 28450}, {146, 0x869F}};

void show_prompt(ColourRole role, Text prompt) {
    print_row_at(1, 22, role, prompt);
    print_row_at(1, 24, cyan, program().push_escape);
}

// Asks until the number is within the limit or Esc is pressed. Drawing the prompt anew each time
// also wipes the refused digits from the row.
std::optional<TypedNumber> input_within(RewritePiece prompt, InputLimit limit) {
    for (;;) {
        eeprom_rewrite_screen(prompt);
        move_cursor(50, 22);
        const auto typed = input_unsigned(limit.digits);
        if (!typed || typed->value <= limit.highest) return typed;
    }
}

}  // namespace

// Only the address and the two value pieces use the row and the value. For the address piece the
// value is the address itself: 18 prints as 018 and 12H.
void eeprom_rewrite_screen(RewritePiece kind, int row, std::uint16_t value) {
    constexpr Text question{"WILL YOU CONTINUE REWRITING DATA ?   Yes = 1        No = 2",
                            "EEPROMﾃﾞｰﾀの書き換えを続けますか？   Yes = 1        No = 2"};
    switch (kind) {
        case RewritePiece::question:
            beep(1);
            print_row_at(1, 22, cyan, question);
            break;
        case RewritePiece::new_value: print_at(46, row, cyan, format("%5u", value)); break;
        case RewritePiece::ask_data: show_prompt(cyan, data_prompt); break;
        case RewritePiece::address: print_at(1, row, white, format("%03d  [%02XH]", value, value)); break;
        case RewritePiece::current_value: print_at(30, row, green, format("%5u", value)); break;
        case RewritePiece::ask_address: show_prompt(white, address_prompt); break;
        case RewritePiece::header:
            // Clears the screen, so the entries of a full page vanish when the next one begins.
            show_screen({
                {1, green, {"REWRITING EEPROM DATA.", "EEPROM DATA の書き込み"}},
                {3, white, as_is("ADDRESS")},
                {3, green, as_is("CURRENT DATA"), 23},
                {3, cyan, as_is("NEW DATA"), 43},
            });
            break;
    }
}

std::optional<std::uint16_t> input_eeprom_address() {
    const auto typed = input_within(RewritePiece::ask_address, program().eeprom.address);
    if (!typed) return std::nullopt;
    return typed->whole();
}

std::optional<std::uint16_t> input_eeprom_data() {
    // An address of full length ends by itself, so the Enter meant for it lands here. It must not write 0.
    for (;;) {
        // An empty entry passes the limit check in input_within, so it has to be caught here.
        const auto typed = input_within(RewritePiece::ask_data, program().eeprom.data);
        if (!typed) return std::nullopt;
        if (!typed->empty) return typed->whole();
    }
}

bool ask_continue_rewrite(Key (*next_key)()) {
    eeprom_rewrite_screen(RewritePiece::question);
    // Starts as neither answer, so at least one key is read. Other keys, Esc included, are
    // ignored.
    Key key = 0;
    while (key != '1' && key != '2') key = next_key();
    clear_row(22);
    return key == '1';
}

void show_eeprom_cell_current(std::uint16_t address, int row) {
    // Read before anything is printed, so that the address and its value appear together.
    const std::uint16_t value = program().eeprom.read(address);
    eeprom_rewrite_screen(RewritePiece::address, row, address);
    eeprom_rewrite_screen(RewritePiece::current_value, row, value);
}

void eeprom_write_show(std::uint16_t address, std::uint16_t data, int row) {
    program().eeprom.write(address, data);
    // Shows the data that was sent; the cell is not read back.
    eeprom_rewrite_screen(RewritePiece::new_value, row, data);
}

// The data is written before the question is asked, so a no ends the dialogue but does not undo
// the entry. Esc at the address or the data leaves without writing that entry.
void rewrite_cells(const RewritePrompts& ask) {
    for (;;) {
        eeprom_rewrite_screen(RewritePiece::header);
        for (int row = first_entry_row; row <= last_entry_row; row += 2) {
            const auto address = ask.address();
            if (!address) return;
            show_eeprom_cell_current(*address, row);
            const auto data = ask.data();
            if (!data) return;
            eeprom_write_show(*address, *data, row);
            if (!ask.go_on()) return;
        }
    }
}

void eeprom_rewrite_item() {
    // The question needs a lambda around it: a default argument is not part of a function's type,
    // so ask_continue_rewrite itself does not fit the pointer without parameters.
    in_inspection_mode(
        [] { rewrite_cells({input_eeprom_address, input_eeprom_data, [] { return ask_continue_rewrite(); }}); });
}

Key confirm_fixed_values() {
    clear_screen();
    beep(1);
    show_lines({
        {1, green, {"WRITING THE FIXED VALUES.", "固定値書込み"}},
        {22, cyan, {"PUSH SPACE KEY FOR EXECUTION.", "SPACE KEY を押すと実行します。"}},
        escape_line(),
    });
    return wait_esc_or_space();
}

// The cells are written one by one in table order. If the link fails part of the way, the earlier
// cells already hold their new values.
void write_fixed_values() {
    for (const auto [address, value] : fixed_values) program().eeprom.write(address, value);
}

}  // namespace core

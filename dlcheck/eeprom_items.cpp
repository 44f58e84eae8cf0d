// Reading the whole EEPROM out, and rewriting one cell.
#include "dlcheck/console.h"
#include "dlcheck/mailbox.h"
#include "dlcheck/screens.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace dlcheck {
namespace {

using namespace platform;

// Drawn in this order: the grey line of row 4 comes first, because the red and green words go into
// its gaps and its blanks would wipe them.
constexpr Line dump_headings[] = {
    {2, 26, cyan, "Data of EEPROM"},
    {4, 2, grey, "ADDRESS                  ADDRESS                  ADDRESS        ADDRESS"},
    {4, 10, red, "DATA"},
    {4, 60, red, "DATA"},
    {4, 75, red, "DATA"},
    {4, 16, green, "Hi  Lo"},
    {4, 41, green, "Hi  Lo"},
};

constexpr Line rewrite_heading{9, 20, grey, "ADDRESS    OLD DATA    NEW DATA"};

constexpr Line continuations[] = {
    {22, 1, grey, "Return to the sub-menu with out writing  -> 1 "},
    {23, 1, grey, "Return to the sub-menu after writing     -> 2 "},
};
// The values are the numbers typed at the last question, and the first and last of them are its
// limits.
enum Continuation { without_writing = 1, after_writing, next_writing };

// The other cells hold two bytes each.
bool is_word_cell(int address) { return address == 0 || address == 2 || address == 6 || address == 7 || address >= 26; }

// Cells stand in four blocks of 13 rows, so an address must be below 52. Address 30 gives row 6 +
// 4 = 10 and block 2, column 55; being a word cell, it has its value from column 58 on.
void show_cell(int address, std::int16_t value) {
    constexpr int block_rows = 13;
    constexpr int block_columns[] = {5, 30, 55, 70};
    const int row = 6 + address % block_rows;
    const int column = block_columns[address / block_rows];
    print({row, column + 1, grey, format("%2d", address)});
    if (is_word_cell(address))
        print({row, column + 3, red, format("%6d", value)});
    else
        print({row, column + 9, green, format("%3d  %3d", high_byte(value), low_byte(value))});
}

// The old value is shown signed but the new one is entered unsigned: a cell with all bits set
// shows as -1 and is entered as 65535. An empty line means 0 here, not that the old value is kept.
int ask_new_word(int address, std::int16_t old) {
    print({11, 21, grey, format(" %2d         %5d", address, old)});
    const int word = ask_integer("Input new data. ", {0, 65535});
    print({11, 45, red, format("%5d", word)});
    return word;
}

// The bytes are asked for on rows 23 and 24, so the Hi answer stays in view while Lo is typed.
// High 2 and low 10 make the word 2 * 256 + 10 = 522.
int ask_new_bytes(int address, std::int16_t old) {
    print({10, 21, grey, "          Hi    Lo    Hi    Lo"});
    print({12, 21, grey, format(" %2d      %3d   %3d", address, high_byte(old), low_byte(old))});
    const int high = ask_integer("Input new data of Hi-byte.  ", {0, 255}, 23);
    const int low = ask_integer("Input new data of Lo-byte.  ", {0, 255});
    print({12, 42, red, format("%3d   %3d", high, low)});
    return make_word(high, low);
}

}  // namespace

Next eeprom_dump_item() {
    clear_screen();
    prompt(grey, "Wait a second, please.");
    run_function_pair_4();
    draw(dump_headings);
    for (int address = 0; address < eeprom::cells; ++address) {
        // Each value is also kept in the shared state, not just shown.
        state.eeprom_values[address] = eeprom_read_via_mailbox(address);
        show_cell(address, state.eeprom_values[address]);
    }
    const int version = read_cpu_version();
    print({18, 67, cyan, "CPU Ver."});
    print({18, 76, cyan, std::to_string(version)});
    // The trailing blanks cover the rest of the longer waiting text that stood on this row.
    prompt(grey, "Hit Enter-key.             ");
    wait_key();
    return {eeprom_menu};
}

Next eeprom_address_rewrite_item() {
    clear_screen();
    print({6, 21, cyan, "Rewriting data to each address"});
    const int address = ask_integer("Input address number. ", {0, eeprom::cells - 1});
    blank(prompt_row, 1, 38);
    // Reading the cell anew also refreshes its copy in the shared state.
    const std::int16_t old = state.eeprom_values[address] = eeprom_read_via_mailbox(address);

    print(rewrite_heading);
    const int data = is_word_cell(address) ? ask_new_word(address, old) : ask_new_bytes(address, old);

    draw(continuations);
    const int continuation = ask_integer("To be continued next writing             -> 3      Input the number. ",
                                         {without_writing, next_writing});
    // Answers 2 and 3 both write; only 1 leaves the cell as it was. After 3 this item is returned
    // as the next one, so another address is asked for on a cleared screen.
    if (continuation != without_writing) eeprom_write_via_mailbox(address, data);
    return {continuation == next_writing ? eeprom_address_rewrite_item : eeprom_menu};
}

}  // namespace dlcheck

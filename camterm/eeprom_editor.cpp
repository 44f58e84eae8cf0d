/*
 * Runs the EEPROM screen: a page is read word by word into the shared page buffer and onto the
 * grid, and is changed, loaded, compared or saved there. Within the editor, the camera's EEPROM is
 * altered only by writing the page, which then reads it back. The buffer's `whole` flag guards
 * saving and writing. The key loop ends when an action returns Esc in place of the key.
 */
#include "camterm/eeprom_editor.h"

#include <algorithm>
#include <utility>

#include "camterm/camera_memory.h"
#include "camterm/dialogue.h"
#include "camterm/model_definition.h"
#include "camterm/page_buffer.h"
#include "camterm/tool_console.h"
#include "platform/files.h"
#include "platform/numbers.h"

namespace camterm {
namespace {

using platform::high_byte;
using platform::low_byte;
using platform::make_word;

constexpr int page_words = page_size / 2;
constexpr int most_failures_in_a_row = 3;
constexpr std::string_view execute_question = "Execute ? [Y/N]    ";

// Page 1 begins at word 128, so its word 5 has the address 133, or 0x85.
constexpr std::uint8_t word_address(int page, int k) { return low_byte(page_words * page + k); }
// Eight words to a row, five columns each: word 10 stands at x 19, y 5.
constexpr int word_x(int k) { return 9 + 5 * (k % 8); }
constexpr int word_y(int k) { return 4 + k / 8; }

// The high byte comes first: word 3 is made of bytes 6 and 7. `store_word` keeps the same order.
std::uint16_t buffered_word(int k) { return make_word(page_buffer.bytes[2 * k], page_buffer.bytes[2 * k + 1]); }

void store_word(int k, std::uint16_t word) {
    page_buffer.bytes[2 * k] = high_byte(word);
    page_buffer.bytes[2 * k + 1] = low_byte(word);
}

void show_word(int k) { print_at(word_x(k), word_y(k), format("%04X", buffered_word(k))); }
void mark_word(int k) { print_highlighted(word_x(k), word_y(k), format("%04X", buffered_word(k))); }

// Marks half of a word. Byte 21 is the low byte of word 10, so its two digits begin at x 21, two
// columns after the word.
void mark_byte(int i) {
    print_highlighted(word_x(i / 2) + 2 * (i % 2), word_y(i / 2), format("%02X", page_buffer.bytes[i]));
}

// False if the link fails.
bool fetch_page(int page) {
    // Cleared before the first word, so that a reading that breaks off leaves a mixed page that
    // can be neither saved nor written.
    page_buffer.whole = false;
    // Set even if nothing will be sent, because `change_word` looks here to learn whether the
    // model can read its EEPROM.
    wire_tx_buffer[0] = model.ER;
    // A missing command is no link failure, so this is true, but the page stays marked as not
    // whole.
    if (model.ER == 0) return true;

    // One label covers 16 words and so two rows: row 5 holds words 28 to 2F, under 02X.
    for (int row = 0; row < 16; ++row) print_at(4, 4 + row, format("%02XX", row / 2));
    print_at(2, 2, "ADDRESS 0/8  1/9  2/A  3/B  4/C  5/D  6/E  7/F");
    for (int k = 0; k < page_words; ++k) {
        const auto word = read_eeprom_word(word_address(page, k));
        if (!word) return false;
        store_word(k, *word);
        show_word(k);
    }
    page_buffer.whole = true;
    return true;
}

// Esc if the link fails, else 0.
int read_eeprom_page(int page) {
    if (fetch_page(page)) return 0;
    report_link_failure();
    return key_esc;
}

// Whether every word arrived.
bool write_eeprom_page(int page) {
    bool all_written = true;
    int failures_in_a_row = 0;
    // One failure does not stop the page, and a success sets the count back to 0. Only three
    // failures in a row end it, so a dead link is given up after three words.
    for (int k = 0; k < page_words && failures_in_a_row < most_failures_in_a_row; ++k) {
        const std::uint8_t address = word_address(page, k);
        // The model's memory may end within a page, and stopping there is no failure. With `EM` at
        // 0x9F, page 1 ends after word 31.
        if (model.EW == 0 || address > model.EM) break;
        const bool written = write_eeprom_word(address, buffered_word(k)) == WireStatus::done;
        failures_in_a_row = written ? 0 : failures_in_a_row + 1;
        all_written &= written;
    }
    return all_written;
}

void show_eeprom_menu() {
    print_at(20, 0, "EEPROM edit menu");
    print_at(58, 5, "up:Previous");
    print_at(58, 6, "down:Next");
    print_at(58, 7, "C:Change");
    print_at(58, 8, "W:Write");
    print_at(58, 9, "L:Load");
    print_at(58, 10, "S:Save");
    print_at(58, 11, "D:Default");
    print_at(58, 12, "SP:Read");
    print_at(58, 14, "ESC:Main menu");
    blank_rows(21, 23, 78);
    print_at(58, 16, "Please input");
}

std::uint16_t input_word(int high_y, int low_y) {
    // Read in a statement of its own, since C++ does not fix the order in which a call's arguments
    // are evaluated. As two arguments, the low field could be asked for first.
    const std::uint16_t high = input_hex(47, high_y);
    return make_word(high, input_hex(47, low_y));
}

// Changes one word in the buffer only. The camera gets it when the page is written.
void change_word() {
    cursor_on();
    print_at(20, 20, "Write in addreas    [hex]=");
    print_at(20, 21, "Write in data high  [hex]=");
    print_at(20, 22, "Write in data low   [hex]=");
    // Counted within the page, 0 to 7F, so that it can index the buffer on either page.
    const int k = input_hex(47, 20, page_words - 1);
    mark_word(k);
    const std::uint16_t word = input_word(21, 22);
    // The transmit buffer begins with the last command, and that is 0 if the model cannot read its EEPROM.
    if (ask_yes(33, 23, execute_question) && wire_tx_buffer[0] != 0) {
        store_word(k, word);
        mark_word(k);
    }
    blank_rows(20, 23, 70);
}

// The field reaches from x to the end of the row. Cursor up or down browses instead.
std::string choose_page_file(int x, int y, const std::function<void()>& show_browse_heading) {
    const Input input = input_field(x, y, "", 79 - x);
    const bool browse = input.key == key_up || input.key == key_down;
    // A browsed name already has its extension, and a typed one gets it here.
    return browse ? browse_files(".EEP", 36, y, show_browse_heading) : input.text + ".eep";
}

// Hands the file's bytes on, if they are sound.
void use_page_file(const std::string& name, void (*use)(const std::vector<std::uint8_t>&)) {
    const auto text = platform::read_text_file(name);
    if (!text) return show_message("The file could not be opened");
    // The whole text is parsed before `use` is called, so a bad line leaves the buffer as it was.
    const auto bytes = parse_page_file(*text);
    if (!bytes) return show_message("Refused: a line is not 16 hexadecimal items");
    // A file without lines parses without an error, into no bytes, and needs this test of its own.
    if (bytes->empty()) return show_message("Refused: the file has no lines");
    use(*bytes);
}

void take_into_buffer(const std::vector<std::uint8_t>& bytes) {
    // The parser stops at 256 bytes, so the copy stays within the page. A shorter file replaces
    // only the beginning: three lines fill 48 bytes, or 24 words.
    std::ranges::copy(bytes, page_buffer.bytes.begin());
    // Only a full file makes the page whole. A shorter one leaves the flag alone, so it can be
    // laid over a page that has been read, but does not make up for a reading that failed.
    if (bytes.size() == page_size) page_buffer.whole = true;
    for (int k = 0; k < page_words; ++k) show_word(k);
}

void mark_differences(const std::vector<std::uint8_t>& bytes) {
    // Goes as far as the file does: what lies beyond a short file is not compared.
    for (int i = 0; i < std::ssize(bytes); ++i)
        if (bytes[i] != page_buffer.bytes[i]) mark_byte(i);
}

void load_page() {
    print_at(20, 21, "Load file name =");
    print_at(5, 23, "'up' or 'down' Refarence or filename abbreviate extension [.EEP]");
    const std::string name = choose_page_file(40, 21, [] {
        blank_at(20, 21, 59);
        print_at(20, 21, "Load file name=                      ");
    });
    const bool confirmed = ask_yes(33, 21, execute_question);
    blank_rows(21, 22, 79);
    if (confirmed) use_page_file(name, take_into_buffer);
}

void compare_page() {
    print_at(20, 20, "Defalt file name=");
    print_at(15, 21, "Makes mark on the difference section compare with default data.");
    print_at(5, 22, "Input the file name (Abbreviate extension [.EEP])");
    const std::string name =
        choose_page_file(42, 20, [] { print_at(20, 20, "Read file name=                      "); });
    const bool confirmed = ask_yes(0, 21, "                                 Execute ? [Y/N]                         ");
    blank_rows(20, 22, 79);
    if (confirmed) use_page_file(name, mark_differences);
}

void save_page() {
    // Asked before the name, so that a page read only in part never reaches a file.
    if (!require_whole_page()) return;
    print_at(20, 21, "Save file name=");
    print_at(18, 22, "Abbreviate extension [.EEP]");
    const std::string name = input_field(38, 21, "", 40).text;
    const bool confirmed = ask_yes(33, 23, execute_question);
    blank_at(10, 21, 60);
    blank_at(0, 22, 64);
    blank_at(10, 23, 60);
    if (confirmed) save_page_buffer(name, ".eep");
}

// Puts the technician's page back over what was read, and marks the words that the camera holds otherwise.
void take_back(const PageBuffer& edited) {
    // Puts the edited page back and keeps what was read, in one step. The restored copy is whole,
    // since `write_page` demanded that at its start, so the page can be written again at once.
    const Page read = std::exchange(page_buffer, edited).bytes;
    // If the reading broke off, the words it did not reach still hold the edited values and stay
    // unmarked.
    for (int i = 0; i < page_size; ++i)
        if (read[i] != edited.bytes[i]) mark_word(i / 2);
}

int write_page(int page) {
    if (!require_whole_page()) return 0;
    print_at(14, 21, "Write in the current data to the EEPROM");
    const bool confirmed = ask_yes(33, 22, execute_question);
    blank_at(0, 21, 79);
    blank_at(10, 22, 60);
    if (!confirmed) return 0;

    // Needed because `fetch_page` stores the camera's words over this same buffer.
    const PageBuffer edited = page_buffer;
    // The three steps stand in separate statements, so each is tried even if an earlier one
    // failed. The reading then shows what a partial write has left in the camera.
    const bool written = write_eeprom_page(page);
    const bool fetched = fetch_page(page);
    const bool refreshed = model.REF == 0 || send_frame({model.REF}, 0) == WireStatus::done;
    // If only the `REF` command fails, this is reported, but the page from the camera stays in the
    // buffer, as its words were written and read back.
    const bool failed = !written || !fetched || !refreshed;
    // Unless every word went out and the camera's whole page came back, the technician's stays for another try.
    const bool try_again = !written || (failed && !page_buffer.whole);
    if (try_again) take_back(edited);
    if (failed) report_link_failure();
    // Without a `REF` command, a completed write ends the editor. Otherwise, or when the edited
    // page was put back, 0 keeps it open.
    return model.REF == 0 && !try_again ? key_esc : 0;
}

}  // namespace

// What a key does gives Esc, in the key's place, to end the editor.
void eeprom_editor_run() {
    int page = 0;
    ansi_clear_screen();
    // The result is not used: after a failed first reading the menu still opens, and the space bar
    // can try again.
    read_eeprom_page(page);
    show_eeprom_menu();
    for (int key = 0; key != key_esc; show_eeprom_menu()) {
        key = upper_case_key(wait_key());
        blank_at(58, 16, 14);
        switch (key) {
            case key_up: key = page == 1 ? read_eeprom_page(page = 0) : 0; break;
            // There is a page 1 only if the highest address reaches 128. On page 1 this key reads
            // it again.
            case key_down: key = model.EM >= page_words ? read_eeprom_page(page = 1) : 0; break;
            case key_space: key = read_eeprom_page(page); break;
            case 'C': change_word(); break;
            case 'L': load_page(); break;
            case 'S': save_page(); break;
            case 'W': key = write_page(page); break;
            case 'D': compare_page(); break;
            default: break;
        }
    }
}

// Writes straight to the camera and leaves the page buffer alone.
int write_eeprom_word_screen() {
    ansi_clear_screen();
    cursor_on();
    print_at(20, 10, "Write address       [hex]=");
    print_at(20, 12, "Write data high     [hex]=");
    print_at(20, 14, "Write data low      [hex]=");
    const std::uint8_t address = low_byte(input_hex(47, 10));
    const std::uint16_t word = input_word(12, 14);
    if (model.EW == 0) return 0;

    print_at(33, 22, execute_question);
    const int key = wait_key();
    // Only Y writes. The key is kept as typed, so that a refusal returns it unchanged.
    const int result = upper_case_key(key) == 'Y' ? static_cast<int>(write_eeprom_word(address, word)) : key;
    ansi_clear_screen();
    return result;
}

}  // namespace camterm

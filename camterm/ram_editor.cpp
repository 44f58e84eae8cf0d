/*
 * Runs the RAM screen: a page is read byte by byte into the shared page buffer and shown as a grid
 * of 16 by 16. A change goes straight to the camera, not into the buffer, and the page is then
 * read again, so the grid shows what the camera answers. Saving takes the buffer and needs a
 * complete reading.
 */
#include "camterm/ram_editor.h"

#include "camterm/camera_memory.h"
#include "camterm/dialogue.h"
#include "camterm/model_definition.h"
#include "camterm/page_buffer.h"
#include "camterm/tool_console.h"
#include "platform/numbers.h"

namespace camterm {
namespace {

using platform::make_word;

// Offset 0x2B is in column 11 of row 2 and stands at x 42, y 7.
constexpr int cell_x(int offset) { return 9 + 3 * (offset % 16); }
constexpr int cell_y(int offset) { return 5 + offset / 16; }

// The page, 0 if the model lacks it, or Esc if the link fails.
int read_ram_page(int page) {
    // Cleared first, so that after a missing page or a broken reading the old bytes cannot be
    // saved as this page.
    page_buffer.whole = false;
    wire_tx_buffer[0] = model.RR[page];
    print_at(10, 1, format("RAM %d page", page));
    if (model.RR[page] == 0) return 0;

    for (int row = 0; row < 16; ++row) print_at(4, 5 + row, format("%1X%1XX", page, row));
    print_at(2, 3, "ADDRESS 0  1  2  3  4  5  6  7  8  9  A  B  C  D  E  F");
    for (int offset = 0; offset < page_size; ++offset) {
        const RamReading reading = read_ram_byte(make_word(page, offset));
        if (reading.status != WireStatus::done) {
            report_link_failure();
            return key_esc;
        }
        print_at(cell_x(offset), cell_y(offset), format("%02X", reading.value));
        page_buffer.bytes[offset] = reading.value;
    }
    page_buffer.whole = true;
    return page;
}

void show_ram_menu() {
    print_at(30, 0, "RAM edit menu");
    print_at(58, 5, "up:Previous");
    print_at(58, 6, "down:Next");
    print_at(58, 7, "C:Change");
    print_at(58, 8, "S:Save");
    print_at(58, 9, "SP:RAM read");
    print_at(58, 13, "ESC:Main menu");
    blank_rows(21, 23, 78);
    print_at(58, 15, "Please input ");
}

int change_byte(int page) {
    cursor_on();
    print_at(20, 21, "Write in address[hex]=");
    print_at(20, 22, "Write in data   [hex]=");
    // The limit of FF keeps the offset within the page, as it indexes the buffer in the next line.
    const int offset = input_hex(43, 21, page_size - 1);
    print_highlighted(cell_x(offset), cell_y(offset), format("%02X", page_buffer.bytes[offset]));
    const std::uint8_t value = platform::low_byte(input_hex(43, 22));
    const bool confirmed = ask_yes(12, 23, "Write in to RAM ? [Y/N]");
    if (confirmed && write_ram_byte(make_word(page, offset), value) != WireStatus::done) report_link_failure();
    blank_rows(21, 23, 70);
    // Done after a refusal or a failed write too. It puts the grid in order and gives the result
    // that tells the loop whether to go on.
    return read_ram_page(page);
}

void save_page() {
    if (!require_whole_page()) return;
    print_at(15, 23, "Abbreviate extension [.RAM]");
    print_at(18, 22, "Save file name=");
    const std::string name = input_field(36, 22, "", 40).text;
    // The blanks after the question cover the hint about the extension in the same row.
    const bool confirmed = ask_yes(15, 23, "Execute ? [Y/N]               ");
    blank_at(10, 22, 60);
    blank_at(10, 23, 60);
    if (confirmed) save_page_buffer(name, ".ram");
}

}  // namespace

// What a key does gives Esc, in the key's place, to end the editor.
void ram_editor_run() {
    int page = 0;
    ansi_clear_screen();
    // The result is not used, so the menu opens even after a failed reading, and the space bar can
    // repeat it.
    read_ram_page(page);
    show_ram_menu();
    for (int key = 0; key != key_esc; show_ram_menu()) {
        key = upper_case_key(wait_key());
        blank_at(58, 15, 14);
        switch (key) {
            case key_up: key = page > 0 ? read_ram_page(--page) : 0; break;
            // The lookup gives 0 past the last page, which keeps `page` a valid index for
            // `read_ram_page`. A gap stops the way down: if `RR[3]` is 0, the key does not get
            // beyond page 2.
            case key_down: key = model.ram_read_command(page + 1) != 0 ? read_ram_page(++page) : 0; break;
            case key_space: key = read_ram_page(page); break;
            case 'C': key = change_byte(page); break;
            case 'S': save_page(); break;
            default: break;
        }
    }
}

}  // namespace camterm

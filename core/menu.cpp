/*
 * Draws the main menu and turns keys into the index of a record. show_main_menu paints the texts
 * around the records; menu_select then draws the records, highlights the current one and reads
 * keys until Enter. Each change of the index goes through menu_move_highlight, which keeps the
 * highlight and the index in step. No handler runs here: the caller gets the index and looks the
 * handler up.
 */
#include "core/menu.h"

#include "core/console.h"
#include "core/hard_copy.h"
#include "core/keys.h"
#include "core/link_lines.h"
#include "platform/program.h"

namespace core {

using namespace platform;

namespace {

using Items = std::span<const MenuItem>;

int count_of(Items items) { return static_cast<int>(items.size()); }

// Each column takes half of the records, so there must be at least two. With 16 records, index 11
// goes to column 11 / 8 * 40 + 1 = 41 and row 11 % 8 * 2 + 4 = 10.
void menu_draw_item(int index, Items items, ColourRole role) {
    const int per_column = count_of(items) / 2;
    const MenuItem& item = items[index];
    print_at(index / per_column * 40 + 1, index % per_column * 2 + 4, role,
             format("%c. %s", item.key, std::string(wording(item.caption)).c_str()));
}

void menu_draw_items(Items items) {
    for (int index = 0; index < count_of(items); ++index) menu_draw_item(index, items, white);
}

int menu_move_highlight(int from, int to, Items items) {
    menu_draw_item(from, items, white);
    menu_draw_item(to, items, magenta);
    beep(1);  // last, so that the highlight moves as the tone begins
    return to;
}

int menu_read_key(int current, Items items) {
    const int count = count_of(items);
    const auto move_by = [&](int records) {
        current = menu_move_highlight(current, (current + records) % count, items);
    };
    for (;;) {
        const Key key = upper_case_key(read_key());
        // The records' own keys are tried first, so they win over a cursor key with the same code.
        // A match moves the highlight, and Enter still has to follow.
        for (int index = 0; index < count; ++index)
            if (items[index].key == key) return menu_move_highlight(current, index, items);

        // The scan codes of the cursor keys are the letters H, P, K and M, which therefore move as well.
        switch (key) {
            case key_enter: beep(2); return current;
            // Esc goes to the last record, the one that ends the program, but does not choose it.
            case key_esc: return menu_move_highlight(current, count - 1, items);
            case key_ctrl_o:
                if (program().style.hard_copy_in_menu) hard_copy_screen();
                break;
            case '<':
            case '>':
            case scan_left:
            // Half the records on is the same row of the other column, in either direction: 3 goes
            // to 11, and 11 to 19 % 16 = 3.
            case scan_right: move_by(count / 2); break;
            case '^':
            // One up is count - 1 on, which keeps the sum from going negative: from 0 it is 15 %
            // 16 = 15.
            case scan_up: move_by(count - 1); break;
            case '_':
            case scan_down: move_by(1); break;
            default: break;
        }
    }
}

}  // namespace

int menu_select(int current, Items items) {
    menu_draw_items(items);
    menu_draw_item(current, items, magenta);
    beep(1);
    flush_keys();
    return menu_read_key(current, items);
}

int show_main_menu(int current) {
    const char* link_path = on_printer_port()
                                ? "                                              COMMUNICATE BY PARALLEL TERMINAL."
                                : "                                                COMMUNICATE BY VELTA I/F BOARD.";
    constexpr Text select_by_cursor{"SELECT THE DEMANDED ARTICLE BY <- -> KEY, AND PUSH ENTER KEY.  OR, SELECT",
                                    "希望の項目を↑↓←→キー、で選びリターンキーを押して下さい。"};
    show_screen({
        {2, program().menu_title_role, program().title},
        {21, white, as_is(link_path)},
        {22, white, program().platform_line},
        {23, white, copyright_line, 81 - static_cast<int>(wording(copyright_line).size())},
        {20, cyan, select_by_cursor},
        {22, cyan, {"THE DEMANDED ARTICLE BY ITS NUMBER.", "または番号で選んで下さい。"}},
        {24, yellow, credit_line},
    });
    if (settings.debug_mode) {
        print_at(1, 2, red, "[[[...........ENTERED DEBUG MODE...........]]]");
        print_at(1, 1, red, format("present stack size _stklen = %u", stack_size()));
    }
    return menu_select(current, program().main_menu_items);
}

}  // namespace core

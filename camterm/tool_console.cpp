/*
 * Sends text and ANSI sequences to the screen, turns key reads into single codes, and edits one
 * line of text on top of both. input_field redraws a Field, waits for a key and hands it to
 * Field::edit until a key ends the input. The cursor is a byte offset into the text, which stays
 * within the field's width.
 */
#include "camterm/tool_console.h"

#include <algorithm>

#include "camterm/text_util.h"
#include "platform/screen.h"

namespace camterm {
namespace {

using platform::Screen;
using platform::screen;

constexpr std::string_view highlight = "\033[0;47;30;7m";
constexpr std::string_view normal = "\033[0;37;40;1m";

int take_key() {
    const platform::Key key = platform::read_key();
    if (key != platform::key_extended) return key;
    // The second read is made for unknown keys too, so their scan code is not left to arrive as a
    // typed character. They become 0, which wait_key skips.
    switch (platform::read_key()) {
        case platform::scan_up: return key_up;
        case platform::scan_down: return key_down;
        case platform::scan_right: return key_right;
        case platform::scan_left: return key_left;
        default: return 0;
    }
}

// ASCII and the half-width katakana.
constexpr bool is_character(int key) { return (key >= 0x20 && key <= 0x7E) || (key >= 0xA1 && key <= 0xDF); }

// Only the cursor keys know of double-byte characters; the others work on bytes.
struct Field {
    std::size_t width;
    std::string text;
    std::size_t cursor = text.size();

    bool at_end() const { return cursor == text.size(); }

    void left() {
        if (cursor > 0) --cursor;
        if (follows_lead_byte(text, cursor)) --cursor;
    }

    void right() {
        if (at_end() || cursor + 1 >= width) return;
        ++cursor;
        // Without the at_end test, a text ending in a lone lead byte would push the cursor past
        // its end, where erase throws.
        if (!at_end() && follows_lead_byte(text, cursor)) ++cursor;
    }

    void type(char character) {
        if (!at_end()) {
            text.insert(cursor, 1, character);
            // A full field makes room by dropping its last byte. With the cursor at its end, a new
            // character replaces the last one instead.
            if (text.size() > width) text.pop_back();
        } else if (cursor < width) {
            text += character;
            ++cursor;
        } else if (!text.empty()) {
            text.back() = character;
        }
    }

    void edit(int key) {
        if (key == key_left) left();
        if (key == key_right) right();
        if (key == key_delete) text.erase(cursor, 1);
        if (key == key_backspace && cursor > 0) text.erase(--cursor, 1);
        // The codes of the cursor keys, 28 to 31, and of delete, 7, lie below 0x20 and so are not
        // typed as text.
        if (is_character(key)) type(static_cast<char>(key));
    }
};

}  // namespace

// A script can name any place, and a sequence has no way to say a negative one.
void goto_xy(int x, int y) {
    // ANSI counts from 1 and takes the row first: goto_xy(0, 10) sends row 11, column 1.
    print(format("\033[%d;%dH", std::clamp(y, 0, Screen::rows - 1) + 1, std::clamp(x, 0, Screen::columns - 1) + 1));
}

void ansi_clear_screen() { print("\033[2J"); }
void cursor_off() { screen().show_cursor(false); }
void cursor_on() { screen().show_cursor(true); }
void ring_bell() { print("\a\a"); }
int read_screen_char() { return screen().cell(screen().column(), screen().row()).byte; }

void print(std::string_view text) { screen().write(text); }

void print_at(int x, int y, std::string_view text) {
    goto_xy(x, y);
    print(text);
}

void print_highlighted(int x, int y, std::string_view text) {
    print(highlight);
    print_at(x, y, text);
    print(normal);
}

void print_blanks(int count) { print(std::string(count, ' ')); }

void blank_at(int x, int y, int count) {
    goto_xy(x, y);
    print_blanks(count);
}

void blank_rows(int first, int last, int count) {
    for (int y = first; y <= last; ++y) blank_at(0, y, count);
}

int tool_poll_key() { return platform::key_waiting() ? take_key() : 0; }

int wait_key() {
    for (;;)
        if (const int key = take_key()) return key;
}

Input input_field(int x, int y, std::string_view initial, std::size_t n) {
    Field field{n, std::string(initial.substr(0, n))};
    cursor_on();
    for (;;) {
        // Blanking first removes what a shortened text would leave on the screen.
        blank_at(x, y, static_cast<int>(n));
        print_at(x, y, field.text);
        goto_xy(x + static_cast<int>(field.cursor), y);
        const int key = wait_key();
        if (key == key_enter) return {0, field.text};
        if (key == key_esc || key == key_up || key == key_down) return {key, copy_dbcs(initial, n)};
        field.edit(key);
    }
}

}  // namespace camterm

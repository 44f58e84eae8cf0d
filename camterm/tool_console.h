// The console: ANSI output, keys and the input field. Columns and rows count from 0, and texts are Shift-JIS.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/keyboard.h"
#include "platform/text.h"

namespace camterm {

using platform::format;
using platform::key_backspace;
using platform::key_enter;
using platform::key_esc;
using platform::key_space;
using platform::upper_case_key;

constexpr int key_delete = 7;  // Ctrl-G
constexpr int key_up = 28;
constexpr int key_down = 29;
constexpr int key_right = 30;
constexpr int key_left = 31;

// For those of the tool's own texts that are not ASCII.
inline std::string shift_jis(std::string_view utf8) { return platform::encode(utf8, platform::CodePage::shift_jis); }

void goto_xy(int x, int y);
void ansi_clear_screen();
void cursor_off();
void cursor_on();
void ring_bell();
int read_screen_char();

void print(std::string_view text);
void print_at(int x, int y, std::string_view text);
void print_highlighted(int x, int y, std::string_view text);
void print_blanks(int count);
void blank_at(int x, int y, int count);
void blank_rows(int first, int last, int count);

// 0 if no key waits.
int tool_poll_key();
int wait_key();

struct Input {
    int key;           // 0 for Enter, else Esc, cursor up or cursor down
    std::string text;  // only Enter keeps the edits
};

// Edits a text of at most n bytes.
Input input_field(int x, int y, std::string_view initial, std::size_t n);

}  // namespace camterm

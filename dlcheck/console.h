// Texts on the screen, key waits and line input. A place is a row and a column, counted from 1.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

#include "platform/keyboard.h"

namespace dlcheck {

enum Colour : std::uint8_t { green = 2, cyan, red, magenta, brown, grey };

struct Line {
    int row;
    int column;
    Colour colour;
    std::string_view text;
};

constexpr int prompt_row = 24;
constexpr std::string_view menu_prompt = "Input appropriate number and hit Enter-key. ";

// Ends the program if there is no usable terminal.
void open_console();

void clear_screen();
void print(const Line& line);
void draw(std::span<const Line> lines);
void clear_and_draw(std::span<const Line> lines);
void blank(int row, int column, int count);
// At the start of the prompt row, followed by that many blanks.
void prompt(Colour colour, std::string_view text, int blanks = 0);
void beep();

// A cursor key is taken whole, and given as `key_extended`.
platform::Key wait_key();
// Whether a key came in that time, or was waiting; it is dropped.
bool key_hit_within(platform::Duration patience);
bool key_hit();
void flush_keyboard();

// Stands on the prompt row until a key is pressed after it has appeared.
void show_fault(std::string_view message);

void wait_enter_prompt();
// Whether the answer was Space.
bool ask_adjust_again(Colour colour);

// Line input. An empty line is 0; what is not a number of the kind asked for is asked again, without a message.
struct Limits {
    int lowest = std::numeric_limits<std::int16_t>::min();
    int highest = std::numeric_limits<std::int16_t>::max();
};

int ask_integer(std::string_view question, Limits limits = {}, int row = prompt_row);
float ask_number(std::string_view question);
// What is typed before Enter does not matter.
void ask_enter(std::string_view question);

}  // namespace dlcheck

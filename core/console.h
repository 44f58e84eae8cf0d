// Printing in colour roles, clearing, and beeps. Columns and rows count from 1.
#pragma once

#include <initializer_list>
#include <string_view>

#include "core/program.h"
#include "core/text.h"
#include "platform/text.h"

namespace core {

void init_colour_roles();
void set_text_colour(ColourRole role);

// At the cursor, in the colour last selected.
void print(std::string_view text);
void move_cursor(int column, int row);

// These select the white role again when they end. The background role blanks the text's place and one column more.
void print_at(int column, int row, ColourRole role, std::string_view text);
void print_at(int column, int row, ColourRole role, Text text);
void print_row_at(int column, int row, ColourRole role, Text text);

void show_lines(std::initializer_list<Line> lines);
// The same on a cleared screen.
void show_screen(std::initializer_list<Line> lines);
// White rows from column 1 downwards.
void show_picture(int first_row, std::initializer_list<std::string_view> rows);

// Leaves the cursor at the first of the blanks, where a value or an input then goes.
void blank_field(int column, int row, int width);
void print_blank_line();
void clear_row(int row);
void clear_screen();
void clear_pages();
void clear_pages_ansi();

void beep(int kind);

}  // namespace core

/*
 * Prints text in colours chosen by role and clears parts or all of the screen. init_colour_roles
 * must run before the first coloured output, since every role stands for colour 0 until then. The
 * line lists and pictures all go through print_at, which picks the wording's colour, prints and
 * returns to white.
 */
#include "core/console.h"

#include <array>

#include "platform/screen.h"

namespace core {

using namespace platform;

namespace {

// Palette colours, in the order of `ColourRole`.
using RoleColours = std::array<int, 8>;
// Both tables are indexed by the role's number, so a new role needs an entry in each.
constexpr RoleColours normal_colours{0, 9, 12, 13, 10, 11, 14, 15};
constexpr RoleColours monochrome_colours{0, 15, 15, 15, 15, 15, 15, 15};
RoleColours role_colours;

void print_blanks(std::size_t count) { screen().write(std::string(count, ' ')); }

}  // namespace

std::string_view wording(Text text) { return settings.language == Language::japanese ? text.japanese : text.english; }

void init_colour_roles() { role_colours = settings.monochrome_mode ? monochrome_colours : normal_colours; }

void set_text_colour(ColourRole role) {
    const int colour = role_colours[static_cast<std::size_t>(role)];
    screen().set_colour(colour);
    // Programs with the ANSI style also get the colour as an escape sequence, besides the screen's
    // own setting.
    if (program().style.ansi_sequences) screen().write(format("\033[%d;1m", 30 + ansi_colour(colour)));
}

void print(std::string_view text) { screen().print(text); }

void move_cursor(int column, int row) { screen().move_to(column, row); }

void print_at(int column, int row, ColourRole role, std::string_view text) {
    move_cursor(column, row);
    if (role == background) {
        // The width is that of the encoded text, because a Japanese character takes a different
        // number of bytes in UTF-8 than on the screen.
        print_blanks(encode(text, screen().code_page()).size() + 1);
    } else {
        set_text_colour(role);
        print(text);
    }
    set_text_colour(white);
}

void print_at(int column, int row, ColourRole role, Text text) { print_at(column, row, role, wording(text)); }

void print_row_at(int column, int row, ColourRole role, Text text) {
    set_text_colour(role);
    move_cursor(1, row);
    // Blanking the row first keeps the tail of a longer, older text from showing behind the new
    // one.
    print_blank_line();
    print_at(column, row, role, text);
}

void show_lines(std::initializer_list<Line> lines) {
    for (const Line& line : lines) print_at(line.column, line.row, line.role, line.text);
}

void show_screen(std::initializer_list<Line> lines) {
    clear_screen();
    show_lines(lines);
}

void show_picture(int first_row, std::initializer_list<std::string_view> rows) {
    for (const std::string_view row : rows) print_at(1, first_row++, white, row);
}

// The width must not be negative, as it becomes an unsigned count of blanks.
void blank_field(int column, int row, int width) {
    move_cursor(column, row);
    print_blanks(width);
    move_cursor(column, row);
}

void print_blank_line() { print_blanks(78); }

void clear_row(int row) { blank_field(1, row, Screen::columns); }

void clear_screen() { screen().clear(); }

void clear_pages() { screen().draw().clear(); }

void clear_pages_ansi() {
    clear_pages();
    program().style.ansi_sequences ? screen().write("\033[2J") : screen().clear();
}

void beep(int kind) {
    constexpr std::array pitches{770, 660, 550, 440, 10, 20, 40, 80, 500};
    // Kind 1 gives 5 * 660 = 3300, and a kind outside 0 to 8 gives 5000.
    tone(5 * (kind >= 0 && kind < std::ssize(pitches) ? pitches[kind] : 1000), 15ms);
}

}  // namespace core

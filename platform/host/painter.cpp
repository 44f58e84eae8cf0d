/*
 * Turns the PC screen into terminal output, sending only what has changed. restart clears the
 * terminal and sets the visible size, so it has to run before paint and again whenever the
 * terminal's size changes. paint then asks glyph_at for each cell, compares the result with the
 * record in shown_, and has spell write the differences as UTF-8. The record, the last cursor
 * sequence and the top row carry over from one paint to the next.
 */
#include "platform/host/painter.h"

#include <algorithm>
#include <utility>

#include "platform/numbers.h"

namespace platform::host {
namespace {

constexpr std::uint16_t covered = 0xFFFF;  // the right half of a double-byte character
constexpr std::string_view hide_cursor = "\033[?25l";
constexpr int fewest_rows = Screen::rows - 1;  // one row may be left out

// Takes the column first, while the escape sequence wants the row first; both count from 1.
std::string address(int column, int row) { return format("\033[%d;%dH", row, column); }

// Whether the row holds text or the cursor.
bool in_use(const Screen& screen, int row) {
    if (screen.cursor_shown() && screen.row() == row) return true;
    for (int column = 1; column <= Screen::columns; ++column)
        if (screen.cell(column, row).byte != ' ') return true;
    return false;
}

std::string colours(int attribute) {
    return format("\033[%d;%dm", (attribute & 8 ? 90 : 30) + ansi_colour(attribute), 40 + ansi_colour(attribute >> 4));
}

}  // namespace

std::string Painter::restart(int columns, int rows, std::string_view footer) {
    too_small_ = columns < Screen::columns || rows < fewest_rows;
    columns_ = std::min(columns, Screen::columns);
    rows_ = std::min(rows, Screen::rows);
    // The record is emptied along with the terminal, so the next paint does not rely on cells that
    // are gone.
    shown_.assign(static_cast<std::size_t>(columns_) * rows_, {});
    cursor_.clear();
    std::string bytes = "\033[0m\033[2J";
    if (too_small_) {
        const std::string notice =
            format("This terminal is %d x %d; the program needs %d x %d.", columns, rows, Screen::columns, fewest_rows);
        bytes += hide_cursor;
        // In lines that fit, since nothing wraps; a word that is wider than the terminal is broken.
        std::string_view rest = notice;
        for (int row = 1; row <= rows && !rest.empty(); ++row) {
            std::size_t length = std::min<std::size_t>(rest.size(), columns);
            // A space just past the edge counts, so a word may fill the line. At width 8, "This
            // terminal is" breaks after "This", and "terminal" then fills the next line. Without a
            // space the full width is used.
            if (length < rest.size()) length = std::min(length, rest.rfind(' ', length));
            bytes += address(1, row).append(rest.substr(0, length));
            rest = rest.substr(std::min(rest.find_first_not_of(' ', length), rest.size()));
        }
        return bytes;
    }
    if (rows > Screen::rows) bytes += address(1, Screen::rows + 1).append(footer);
    return bytes;
}

Painter::Glyph Painter::glyph_at(const Screen& screen, int column, int row) {
    const Cell& cell = screen.cell(column, row);
    if (cell.half == Cell::Half::first)
        return {make_word(cell.byte, screen.cell(column + 1, row).byte), cell.attribute};
    if (cell.half == Cell::Half::second) return {covered, cell.attribute};
    // Text wins over pixels: only a cell holding a space can show the plane.
    if (cell.byte != ' ') return {cell.byte, cell.attribute};

    // A cell without text shows its pixels, as two by four braille dots.
    constexpr std::uint8_t dots[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
    const auto background = static_cast<std::uint8_t>(cell.attribute & 0x70);
    // The foreground of a blank cannot be seen, so it is fixed; a change of it alone then causes
    // no output.
    const Glyph blank{' ', low_byte(background | 0x07)};
    const PixelPlane& plane = screen.plane();
    if (plane.blank()) return blank;
    // Each cell starts where the one before it ends, so no pixel is lost or shared even if the
    // sizes do not divide evenly.
    const int left = (column - 1) * plane.width() / Screen::columns;
    const int width = column * plane.width() / Screen::columns - left;
    const int top = (row - 1) * plane.height() / Screen::rows;
    const int height = row * plane.height() / Screen::rows - top;
    Glyph glyph{.code = 0, .braille = true};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t colour = plane.at({left + x, top + y});
            if (colour == 0) continue;
            // In a cell of 8 by 16 pixels, x = 5 and y = 9 fall on row 2, column 1, which is dot
            // 0x20.
            glyph.code |= dots[y * 4 / height][x * 2 / width];
            // A cell has a single foreground, so the last coloured pixel scanned decides it.
            glyph.attribute = background | colour;
        }
    }
    return glyph.code != 0 ? glyph : blank;
}

std::string Painter::spell(Glyph glyph, CodePage page) {
    const auto high = static_cast<char>(high_byte(glyph.code));
    const auto low = static_cast<char>(low_byte(glyph.code));
    if (glyph.braille)
        return {'\xE2', static_cast<char>(0xA0 | glyph.code >> 6), static_cast<char>(0x80 | (low & 0x3F))};
    if (high != 0) return decode(std::string{high, low}, page);
    // Control bytes become a dot, since the terminal would otherwise act on them.
    if (glyph.code < ' ' || glyph.code == 0x7F || (glyph.code == 0x80 && page == CodePage::shift_jis)) return ".";
    return decode({&low, 1}, page);
}

std::string Painter::paint(const Screen& screen) {
    // Leaves the notice from restart standing.
    if (too_small_) return {};
    // Where the terminal is a row short, the first row makes way for the last while that is in use.
    const int top = rows_ < Screen::rows && in_use(screen, Screen::rows) ? Screen::rows - rows_ + 1 : 1;
    // Another top row moves each row to a different line, so the whole record is out of date.
    if (std::exchange(top_, top) != top) shown_.assign(shown_.size(), {});

    std::string bytes;
    // No real attribute is -1, so the first glyph written in each paint sets its colours.
    int attribute = -1;
    for (int line = 1; line <= rows_; ++line) {
        const int row = top + line - 1;
        int cursor_column = 0;  // not known
        for (int column = 1; column <= columns_; ++column) {
            const Glyph glyph = glyph_at(screen, column, row);
            Glyph& shown = shown_[(line - 1) * columns_ + column - 1];
            if (glyph == shown) continue;
            shown = glyph;
            // Recorded but not written, as the character to its left fills this column too.
            if (glyph.code == covered) continue;
            if (cursor_column != column) bytes += address(column, line);
            if (glyph.attribute != attribute) bytes += colours(attribute = glyph.attribute);
            // Blanking both columns first keeps the row in line where the terminal draws the character narrow.
            if (screen.cell(column, row).half == Cell::Half::first) bytes += "  " + address(column, line);
            bytes += spell(glyph, screen.code_page());
            // From 0x80 on, the terminal's idea of the width is not relied on, and the next glyph
            // gets an address of its own. Below that, neighbours follow on without one.
            cursor_column = glyph.code < 0x80 ? column + 1 : 0;
        }
    }

    const int cursor_line = screen.row() - top + 1;
    const bool cursor_shown = screen.cursor_shown() && cursor_line >= 1 && cursor_line <= rows_;
    const std::string cursor = cursor_shown ? address(screen.column(), cursor_line) + "\033[?25h" : "";
    // With no cell changed and the cursor as before, nothing is sent at all.
    if (bytes.empty() && cursor == cursor_) return {};
    cursor_ = cursor;
    // The cursor is hidden while cells are drawn; the closing sequence shows it again at its
    // place, or is empty if it is to stay hidden.
    return std::string(hide_cursor) + bytes + cursor;
}

}  // namespace platform::host

/*
 * Turns a stream of bytes, control characters and ANSI sequences into a grid of cells. write()
 * feeds a three-state parser whose state outlives the call, so a sequence may be split between two
 * writes. Cursor moves go through move_to(), which clamps them to the grid; only put() steps past
 * it, to column 81. Changes and bells gather until take_changes() collects them.
 */
#include "platform/screen.h"

#include <algorithm>
#include <utility>

namespace platform {

void Screen::write(std::string_view bytes) {
    changed_ = true;
    for (const std::uint8_t byte : bytes) {
        switch (parsing_) {
            case Parsing::text: control_or_put(byte); break;
            case Parsing::escape:
                // Only '[' opens a sequence; any other byte after ESC is swallowed along with it.
                parsing_ = byte == '[' ? Parsing::sequence : Parsing::text;
                parameters_ = {};
                last_parameter_ = 0;
                break;
            case Parsing::sequence: continue_sequence(byte); break;
        }
    }
}

void Screen::move_to(int column, int row) {
    column_ = std::clamp(column, 1, columns);
    row_ = std::clamp(row, 1, rows);
    half_pending_ = false;
    changed_ = true;
}

void Screen::set_colour(int colour) { attribute_ = static_cast<std::uint8_t>((attribute_ & 0x70) | (colour & 0x0F)); }

void Screen::show_cursor(bool shown) {
    cursor_shown_ = shown;
    changed_ = true;
}

void Screen::clear() {
    // Blanks take the attribute in force, so the current background fills the screen.
    cells_.fill({.attribute = attribute_});
    plane_.clear();
    move_to(1, 1);
}

void Screen::restore(const Screen& copy) {
    *this = copy;
    // Bells counted in the copy must not ring again, and the picture counts as changed even if the
    // copy's changes were already taken.
    bells_ = 0;
    changed_ = true;
}

PixelPlane& Screen::draw() {
    changed_ = true;
    return plane_;
}

std::string Screen::row_bytes(int row) const {
    std::string bytes(columns, ' ');
    for (int column = 1; column <= columns; ++column) bytes[column - 1] = static_cast<char>(cell(column, row).byte);
    return bytes;
}

int Screen::take_changes() {
    changed_ = false;
    return std::exchange(bells_, 0);
}

void Screen::control_or_put(std::uint8_t byte) {
    switch (byte) {
        case '\a': ++bells_; break;
        // At column 1 this goes to the end of the row above if wrapping is on; otherwise move_to()
        // holds it at column 1.
        case '\b': column_ == 1 && row_ > 1 && wrap_ ? move_to(columns, row_ - 1) : move_to(column_ - 1, row_); break;
        // Stops are at 1, 9, 17 and so on: column 8 gives 15 / 8 * 8 + 1 = 9, and column 9 gives
        // 17.
        case '\t': move_to((column_ + 7) / 8 * 8 + 1, row_); break;
        case '\n': move_to(1, row_ + 1); break;
        case '\r': move_to(1, row_); break;
        case '\033': parsing_ = Parsing::escape; break;
        default: put(byte);
    }
}

void Screen::put(std::uint8_t byte) {
    // Column 81 is reached with wrapping off or in the last row; more text is dropped until the
    // cursor moves.
    if (column_ > columns) return;
    if (half_pending_ && is_second_half(byte)) {
        // The first half was stored as a whole cell, since its partner was not yet known. Both
        // cells are now rewritten as a pair, in the present attribute.
        store(column_ - 1, {cell(column_ - 1, row_).byte, attribute_, Cell::Half::first});
        store(column_, {byte, attribute_, Cell::Half::second});
        half_pending_ = false;
    } else {
        store(column_, {byte, attribute_});
        half_pending_ = code_page_ == CodePage::shift_jis && is_first_half(byte);
    }
    // The wrap uses move_to(), which forgets a pending first half, so a pair never spans two rows.
    if (++column_ > columns && wrap_ && row_ < rows) move_to(1, row_ + 1);
}

// Writing over one half of a double-byte character blanks the other.
void Screen::store(int column, Cell cell) {
    const int index = (row_ - 1) * columns + column - 1;
    const Cell old = std::exchange(cells_[index], cell);
    // The neighbour exists, because a pair is only stored within one row.
    if (old.half == Cell::Half::first) cells_[index + 1] = {.attribute = old.attribute};
    if (old.half == Cell::Half::second) cells_[index - 1] = {.attribute = old.attribute};
}

void Screen::continue_sequence(std::uint8_t byte) {
    if (byte >= '0' && byte <= '9') {
        // The cap keeps a long run of digits from overflowing.
        parameters_[last_parameter_] = std::min(parameters_[last_parameter_] * 10 + byte - '0', 9999);
    } else if (byte == ';') {
        last_parameter_ = std::min(last_parameter_ + 1, parameters_.size() - 1);
    } else if (byte < '<' || byte > '?') {
        // Any byte but a digit, a semicolon or '<' to '?' is the command. Those markers are
        // skipped, so ESC[?5h runs as ESC[5h.
        parsing_ = Parsing::text;
        run_sequence(static_cast<char>(byte));
    }
}

void Screen::run_sequence(char command) {
    // A missing or zero count moves by one.
    const int count = std::max(parameters_[0], 1);
    half_pending_ = false;
    switch (command) {
        case 'H':
        // The row comes first. A missing parameter is 0, which move_to() raises to 1.
        case 'f': move_to(parameters_[1], parameters_[0]); break;
        case 'A': move_to(column_, row_ - count); break;
        case 'B': move_to(column_, row_ + count); break;
        case 'C': move_to(column_ + count, row_); break;
        case 'D': move_to(column_ - count, row_); break;
        case 's': saved_cursor_ = {column_, row_}; break;
        case 'u': move_to(saved_cursor_.x, saved_cursor_.y); break;
        case 'J': clear(); break;
        case 'K':
            for (int column = column_; column <= columns; ++column) store(column, {.attribute = attribute_});
            break;
        case 'm':
            // Without parameters this still runs once, with 0, so ESC[m resets the attribute.
            for (std::size_t i = 0; i <= last_parameter_; ++i) select_rendition(parameters_[i]);
            break;
        default: break;
    }
}

void Screen::select_rendition(int code) {
    if (code == 0) attribute_ = 0x07;
    if (code == 1) attribute_ |= 0x08;
    if (code == 7) attribute_ = 0x70;
    // The mask keeps the background and the bright bit. Code 31, ANSI red, gives ansi_colour(1) =
    // 4.
    if (code >= 30 && code <= 37) attribute_ = static_cast<std::uint8_t>((attribute_ & 0x78) | ansi_colour(code - 30));
    if (code >= 40 && code <= 47)
        attribute_ = static_cast<std::uint8_t>((attribute_ & 0x0F) | ansi_colour(code - 40) << 4);
}

}  // namespace platform

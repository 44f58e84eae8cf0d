// The 80 x 25 screen: a buffer of bytes and attributes behind an ANSI console. Places count from 1.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics.h"
#include "platform/text.h"

namespace platform {

struct VideoMode {
    int width = 640;
    int height = 400;
    CodePage code_page = CodePage::shift_jis;
};

struct Cell {
    enum class Half : std::uint8_t { whole, first, second };

    std::uint8_t byte = ' ';
    std::uint8_t attribute = 0x07;  // palette colour of the text in bits 0-3, of the background in bits 4-6
    Half half = Half::whole;
};

// It never scrolls: what runs past the last row stays on it.
class Screen {
public:
    static constexpr int columns = 80;
    static constexpr int rows = 25;

    explicit Screen(VideoMode mode = {}) : code_page_(mode.code_page), plane_(mode.width, mode.height) {}

    // Bytes of the screen's code page, with their control characters and escape sequences.
    void write(std::string_view bytes);
    // The same for one of the program's own texts, which are UTF-8.
    void print(std::string_view utf8) { write(encode(utf8, code_page_)); }

    void move_to(int column, int row);
    void set_colour(int colour);
    void show_cursor(bool shown);
    // Whether text that passes column 80 goes on in the next row, as at first, or is cut off.
    void set_wrap(bool wrap) { wrap_ = wrap; }
    // Blanks text and pixels, and puts the cursor at the top left.
    void clear();
    // Goes back to a copy that was made earlier.
    void restore(const Screen& copy);
    PixelPlane& draw();

    const Cell& cell(int column, int row) const { return cells_[(row - 1) * columns + column - 1]; }
    std::string row_bytes(int row) const;
    int column() const { return column_ > columns ? columns : column_; }
    int row() const { return row_; }
    bool cursor_shown() const { return cursor_shown_; }
    CodePage code_page() const { return code_page_; }
    const PixelPlane& plane() const { return plane_; }

    // For the machine: whether anything has happened since `take_changes`, which says how often the bell was rung.
    bool changed() const { return changed_; }
    int take_changes();

private:
    enum class Parsing { text, escape, sequence };

    void control_or_put(std::uint8_t byte);
    void put(std::uint8_t byte);
    void store(int column, Cell cell);
    void continue_sequence(std::uint8_t byte);
    void run_sequence(char command);
    void select_rendition(int code);

    CodePage code_page_;
    PixelPlane plane_;
    std::array<Cell, std::size_t{columns} * rows> cells_{};
    int column_ = 1;  // 81 while text is being cut off
    int row_ = 1;
    Point saved_cursor_{1, 1};
    std::uint8_t attribute_ = 0x07;
    bool cursor_shown_ = true;
    bool wrap_ = true;
    bool half_pending_ = false;  // the byte just written may begin a double-byte character
    bool changed_ = true;
    int bells_ = 0;
    Parsing parsing_ = Parsing::text;
    std::array<int, 16> parameters_{};
    std::size_t last_parameter_ = 0;
};

// The palette counts blue, green, red where ANSI counts red, green, blue; the way back is the same.
constexpr int ansi_colour(int colour) { return (colour & 1) << 2 | (colour & 2) | (colour & 4) >> 2; }

// Sets the mode, with a fresh screen. Returns why not, if there is no usable terminal.
[[nodiscard]] std::optional<std::string> open_screen(VideoMode mode);

Screen& screen();

}  // namespace platform

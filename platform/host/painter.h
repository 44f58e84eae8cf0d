// From the screen's buffer to the bytes that make a UTF-8 terminal show it.
#pragma once

#include <string>
#include <vector>

#include "platform/screen.h"

namespace platform::host {

class Painter {
public:
    // Starts over on a terminal of that size, with the footer under the screen if there is room. A terminal that
    // cannot show the screen but for one row is told so instead.
    std::string restart(int columns, int rows, std::string_view footer);

    // Only what differs from the last call; nothing while the terminal is too small. A terminal of 24 rows shows
    // rows 2 to 25 while the last holds text or the cursor, and else rows 1 to 24.
    std::string paint(const Screen& screen);

    // Whether the terminal shows its size in place of the screen.
    bool too_small() const { return too_small_; }

private:
    struct Glyph {
        std::uint16_t code = ' ';  // one byte, a Shift-JIS pair, or a braille pattern
        std::uint8_t attribute = 0xFF;
        bool braille = false;
        bool operator==(const Glyph&) const = default;
    };

    static Glyph glyph_at(const Screen& screen, int column, int row);
    static std::string spell(Glyph glyph, CodePage page);

    int columns_ = 0;
    int rows_ = 0;
    int top_ = 1;  // the screen's row that the terminal shows first
    bool too_small_ = false;
    std::vector<Glyph> shown_;
    std::string cursor_;
};

}  // namespace platform::host

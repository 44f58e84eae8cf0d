/*
 * Searches the screen row by row, from the top, for the exact bytes of a text or a label. A label
 * without a readable number after it does not end the search, as a lower row may still have one.
 */
#include "sim/reading.h"

#include <charconv>

namespace sim {

bool screen_says(const platform::Screen& screen, std::string_view text) {
    for (int row = 1; row <= platform::Screen::rows; ++row)
        if (screen.row_bytes(row).find(text) != std::string::npos) return true;
    return false;
}

std::optional<double> number_after(const platform::Screen& screen, std::string_view label) {
    for (int row = 1; row <= platform::Screen::rows; ++row) {
        const std::string bytes = screen.row_bytes(row);
        const std::size_t found = bytes.find(label);
        if (found == std::string::npos) continue;
        const std::size_t start = bytes.find_first_not_of(' ', found + label.size());
        if (start == std::string::npos) continue;
        double number = 0;
        // from_chars skips no blanks, hence the search for the start above. It stops at the first
        // character that cannot belong to the number, so a unit may follow directly.
        const auto result =
            std::from_chars(&bytes[start], bytes.data() + bytes.size(), number, std::chars_format::fixed);
        if (result.ec == std::errc{}) return number;
    }
    return std::nullopt;
}

}  // namespace sim

/*
 * Takes numbers as whole typed lines: a text is checked for digits, converted with a cap and
 * refused if it does not fit, while the reading loop repeats until the caller's test accepts a
 * line.
 */
#include "models/common/typed_line.h"

#include <algorithm>
#include <utility>

#include "core/console.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace common {

bool check_all_digits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::int32_t text_to_long(std::string_view digits) {
    std::int64_t value = 0;
    // The cap is applied after each digit, so the 64-bit value cannot overflow however long the
    // text is: 99999999999 ends as 2147483647.
    for (const char digit : digits) value = std::min<std::int64_t>(value * 10 + (digit - '0'), INT32_MAX);
    return static_cast<std::int32_t>(value);
}

std::optional<std::int16_t> parse_signed_digits(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    if (!check_all_digits(text)) return std::nullopt;
    // A capped value can still be negated in 32 bits, and then fails the 16-bit test below.
    // "-32768" passes, "32768" gives nothing.
    const std::int32_t value = negative ? -text_to_long(text) : text_to_long(text);
    if (!std::in_range<std::int16_t>(value)) return std::nullopt;
    return value;
}

std::string read_line_until(const std::function<bool(std::string_view)>& accepted) {
    // The screen is saved once, before the first read, and put back between reads.
    for (const platform::Screen prompt = platform::screen();; platform::screen().restore(prompt))
        if (std::string line = platform::read_line(); accepted(line)) return line;
}

void open_bracketed_field(int column, int row) {
    core::print_at(column, row, core::white, "           ] ");
    core::move_cursor(column, row);
}

}  // namespace common

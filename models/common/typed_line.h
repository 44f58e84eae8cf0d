// Numbers that are typed as a whole line.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace common {

// Whether the text is one or more decimal digits.
bool check_all_digits(std::string_view text);

// The value of such a text. One that is too long gives the largest value, never a wrapped one.
std::int32_t text_to_long(std::string_view digits);

// An optional sign, then digits. Nothing for any other text, or for a number that does not fit 16 bits.
std::optional<std::int16_t> parse_signed_digits(std::string_view text);

// Reads lines at the cursor until one is accepted. After each other one the screen is put back as it was, since a long
// line runs over its field and over the rows below.
std::string read_line_until(const std::function<bool(std::string_view)>& accepted);

// Blanks the bracketed field at that place, and puts the cursor into it.
void open_bracketed_field(int column, int row);

}  // namespace common

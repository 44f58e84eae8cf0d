// Numbers that are typed as a whole line.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace common {

// Whether the text is one or more decimal digits.
bool check_all_digits(std::string_view text);

// The value of such a text. One that is too long gives the largest value, never a wrapped one.
std::int32_t text_to_long(std::string_view digits);

// An optional sign, then digits. Nothing for any other text, or for a number that does not fit 16 bits.
std::optional<std::int16_t> parse_signed_digits(std::string_view text);

// Blanks the bracketed field at that place and reads a line into it.
std::optional<std::int16_t> input_signed_line(int column, int row);
void open_bracketed_field(int column, int row);

}  // namespace common

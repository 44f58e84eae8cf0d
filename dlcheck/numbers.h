// Numbers: reading them, rounding them, and the texts that show them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace dlcheck {

// A decimal number that is the whole text and fits a float.
std::optional<double> parse_number(std::string_view text);

// Halves go to the even neighbour. The value must fit.
int nearest_integer(float value);
// The largest integer not above the value, which must fit.
int whole_part(float value);

// Fills the text with leading zeros to that width.
std::string two_digit_text(std::string text, std::size_t width);

// The whole part, a point, and the eighths as one digit: 91 is "11.3", 4 is " 0.4".
std::string eighths_text(int value);

// The same, cut or filled to five characters.
std::string ev_field(int value);

// Eighths of an AF step as a decimal of six characters: 92 is "  11.5".
std::string af_step_text(int eighths);

}  // namespace dlcheck

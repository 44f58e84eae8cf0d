/*
 * Reads numbers strictly from text, rounds them, and formats values counted in eighths for fixed
 * places on the screen. The rounding functions throw if the result does not fit an int, so callers
 * must keep to the range.
 */
#include "dlcheck/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/numbers.h"
#include "platform/text.h"

namespace dlcheck {
namespace {

std::string negative_sign_text(int value) { return value < 0 ? "-" : ""; }

}  // namespace

std::optional<double> parse_number(std::string_view text) {
    // `from_chars` does not take a leading plus, so it is removed. "+-5" keeps its plus and is
    // refused, not read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    const char* const end = text.data() + text.size();
    double number = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Refuses trailing characters as in "12x", and also infinity and NaN, which `from_chars`
    // accepts.
    if (error == std::errc{} && stop == end && std::abs(number) <= std::numeric_limits<float>::max()) return number;
    return std::nullopt;
}

int nearest_integer(float value) { return platform::truncated<int>(std::nearbyint(value)).value(); }

int whole_part(float value) { return platform::truncated<int>(std::floor(value)).value(); }

std::string two_digit_text(std::string text, std::size_t width) {
    if (text.size() < width) text.insert(0, width - text.size(), '0');
    return text;
}

std::string eighths_text(int value) {
    // The sign is set apart because -4 / 8 is 0 and would lose it: -4 gives "-0.4".
    const std::string whole = negative_sign_text(value) + std::to_string(std::abs(value) / 8);
    return platform::format("%2s.%d", whole.c_str(), std::abs(value) % 8);
}

std::string ev_field(int value) { return platform::format("%-5.5s", eighths_text(value).c_str()); }

std::string af_step_text(int eighths) { return platform::format("%6.1f", eighths / 8.0); }

}  // namespace dlcheck

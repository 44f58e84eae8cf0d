/*
 * Cuts Shift-JIS text into lines and fields and turns pieces of it into numbers and substrings.
 * Walks that must respect double-byte characters start at the text's first byte, because a second
 * byte can look like a lead byte. parse_long and parse_double first isolate a run of number
 * characters, while hexadecimal goes through scan_integer and is narrowed to 16 bits. Left and
 * right substrings become calls of mid_string, which holds the range check.
 */
#include "camterm/text_util.h"

#include <algorithm>
#include <charconv>

#include "platform/program.h"
#include "platform/screen.h"

namespace camterm {
namespace {

constexpr std::size_t longest_line = 254;
constexpr int exit_bad_substring = 99;

constexpr bool is_lead_byte(std::uint8_t byte) { return (byte >= 0x80 && byte <= 0x9F) || byte >= 0xE0; }
constexpr bool is_separator(char byte) { return byte == ',' || byte == ';'; }
constexpr std::size_t character_width(char first_byte) { return is_lead_byte(first_byte) ? 2 : 1; }

std::string_view up_to_nul(std::string_view text) { return text.substr(0, text.find('\0')); }

bool is_hex_form(std::string_view text) { return text.ends_with('h') || text.ends_with('H'); }

// The first run of digits, points and minus signs within that many characters. Nothing if the number is cut there:
// the part that a conversion reads, a minus sign and digits, fills the rest of them and the text's digits go on.
std::optional<std::string_view> number_run(std::string_view text, std::size_t within) {
    constexpr std::string_view set = "0123456789.-";
    constexpr std::string_view digits = "0123456789";
    const std::string_view window = text.substr(0, within);
    const std::string_view run = from_column(window, window.find_first_of(set));
    const bool whole_part_fills =
        !run.empty() && run.find_first_not_of(digits, run.starts_with('-') ? 1 : 0) == std::string_view::npos;
    // With a limit of 11, twelve digits in a row give nothing, but 1234567890.12 passes because
    // its point lies inside the window, and it is read as 1234567890.
    if (whole_part_fills && from_column(text, within).find_first_of(digits) == 0) return std::nullopt;
    return run.substr(0, run.find_first_not_of(set));
}

}  // namespace

bool follows_lead_byte(std::string_view text, std::size_t position) {
    std::size_t start = 0;
    while (start < std::min(position, text.size())) start += character_width(text[start]);
    // Stepping over whole characters lands on the position itself at a boundary, and one past it
    // at a second byte: for 82 A0 and position 1 the walk goes from 0 to 2.
    return start == position + 1;
}

std::string copy_dbcs(std::string_view source, std::size_t n) {
    std::string copy(up_to_nul(source).substr(0, n));
    // A copy shorter than n does not match, so the byte replaced is the nth one, a lead byte.
    if (follows_lead_byte(copy, n)) copy.back() = ' ';
    return copy;
}

std::string upper_case(std::string text) {
    for (char& byte : text)
        if (byte >= 'a' && byte <= 'z') byte -= 'a' - 'A';
    return text;
}

std::string_view from_column(std::string_view text, std::size_t column) {
    return text.substr(std::min(column, text.size()));
}

std::optional<std::string> LineReader::next() {
    if (position_ == text_.size()) return std::nullopt;
    const std::string_view piece = std::string_view(text_).substr(position_, longest_line);
    const std::string_view line = piece.substr(0, piece.find('\n'));
    // Steps over the newline if the piece holds one. After exactly 254 characters the newline lies
    // outside the piece, so the next call hands out an empty line.
    position_ += std::min(line.size() + 1, piece.size());
    ++line_number_;
    return std::string(line);
}

std::string_view find_field(std::string_view line, int k) {
    line = up_to_nul(line);
    std::size_t start = 0;
    std::size_t end = 0;
    // A lead byte takes the next byte with it, even a separator or a line end. If it is the last
    // byte, end passes the size by one, which substr tolerates.
    for (; end < line.size() && line[end] != '\r' && line[end] != '\n'; end += character_width(line[end])) {
        if (!is_separator(line[end])) continue;
        if (k == 0) break;
        --k;
        start = end + 1;
    }
    return k == 0 ? line.substr(start, end - start) : std::string_view();
}

std::string get_field(std::string_view line, int k) {
    const std::string_view field = find_field(line, k);
    // A separator still inside the field is one that find_field skipped as a second byte, so the
    // byte before it is the lead byte.
    for (std::size_t i = 1; i < field.size(); ++i)
        if (is_separator(field[i]))
            platform::screen().write(platform::format("mae=%X  ato=%X", field[i - 1] & 0xFF, field[i]));
    return std::string(field);
}

std::int64_t scan_integer(std::string_view text, int base) {
    constexpr std::int64_t beyond = std::int64_t{1} << 32;
    text = from_column(text, text.find_first_not_of(" \t"));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    std::int64_t value = 0;
    for (const char& letter : text) {
        int digit = 0;
        if (std::from_chars(&letter, &letter + 1, digit, base).ec != std::errc{}) break;
        value = value * base + digit;
        // Folding after each digit keeps the value below 2^33, so the next multiplication cannot
        // overflow, and the low 32 bits survive: 8589934597 becomes 2^32 + 5.
        if (value >= beyond) value = beyond + value % beyond;
    }
    return negative ? -value : value;
}

std::int16_t parse_int(std::string_view text) {
    // The cast keeps the low 16 bits: FFFFh gives -1 and 65537 gives 1.
    return static_cast<std::int16_t>(scan_integer(text, is_hex_form(text) ? 16 : 10));
}

LongNumber parse_long(std::string_view text) {
    if (is_hex_form(text)) return {parse_int(text), false};
    const auto run = number_run(text, 15);
    if (!run) return {std::nullopt, true};
    const std::int64_t value = scan_integer(*run, 10);
    if (!std::in_range<std::int32_t>(value)) return {std::nullopt, false};
    return {static_cast<std::int32_t>(value), false};
}

std::optional<double> parse_double(std::string_view text) {
    if (is_hex_form(text)) return parse_int(text);
    const auto run = number_run(text, 11);
    if (!run) return std::nullopt;
    double value = 0;
    std::from_chars(run->data(), run->data() + run->size(), value, std::chars_format::fixed);
    return value;
}

std::string mid_string(std::string_view text, int position, int length) {
    // For ABCDE and position 4 the limit is 5 - 4 + 1 = 2 bytes. The signed size lets a position
    // past the end give zero or less, which is refused.
    if (position < 1 || length < 1 || length > std::ssize(text) - position + 1)
        throw platform::ProgramExit{exit_bad_substring};
    return std::string(text.substr(position - 1, length));
}

std::string left_string(std::string_view text, int count) { return mid_string(text, 1, count); }

std::string right_string(std::string_view text, int count) {
    return mid_string(text, static_cast<int>(std::ssize(text) - count + 1), count);
}

int find_string(int position, std::string_view text, std::string_view part) {
    const std::size_t found = position < 1 ? std::string_view::npos : text.find(part, position - 1);
    return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
}

}  // namespace camterm

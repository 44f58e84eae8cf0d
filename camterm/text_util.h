// Shift-JIS text as the tool's files and fields hold it: lines, fields, numbers and substrings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace camterm {

// Whether a lead byte stands before that position, which may be the one just past the text.
bool follows_lead_byte(std::string_view text, std::size_t position);

// At most n bytes. A double-byte character that would be cut in half becomes a blank.
std::string copy_dbcs(std::string_view source, std::size_t n);

// Changes a to z wherever they stand, also inside double-byte characters.
std::string upper_case(std::string text);

// Empty if the text ends before that column.
std::string_view from_column(std::string_view text, std::size_t column);

// Hands out a text's lines without their ends. What passes 254 characters is the next line.
class LineReader {
public:
    LineReader() = default;
    explicit LineReader(std::string text) : text_(std::move(text)) {}

    std::optional<std::string> next();
    // Of the line last handed out, from 1.
    int line_number() const { return line_number_; }

private:
    std::string text_;
    std::size_t position_ = 0;
    int line_number_ = 0;
};

// Field k, from 0, of a line split at ',' and ';'. Empty if there is none.
std::string_view find_field(std::string_view line, int k);
// The same, with a notice at the cursor for each separator that a lead byte has swallowed.
std::string get_field(std::string_view line, int k);

// Blanks, a sign, and digits up to the first other character; 0 if there are none.
// A number beyond 32 bits stays beyond them and keeps its low 32.
std::int64_t scan_integer(std::string_view text, int base);
inline std::uint16_t scan_hex(std::string_view text) { return static_cast<std::uint16_t>(scan_integer(text, 16)); }
inline std::int16_t scan_decimal(std::string_view text) { return static_cast<std::int16_t>(scan_integer(text, 10)); }

// Decimal, or hexadecimal with a trailing h, which is a signed 16-bit value in all three.
// The last two pass over whatever stands before a decimal number, and read only the text's first 15 and 11
// characters: a number whose digits go on past them before its point is cut, and gives nothing.
std::int16_t parse_int(std::string_view text);
// Nothing for a decimal number that is cut, or that does not fit 32 bits; cut says which.
struct LongNumber {
    std::optional<std::int32_t> value;
    bool cut;
};
LongNumber parse_long(std::string_view text);
std::optional<double> parse_double(std::string_view text);

// Positions count from 1. Asking for nothing, or for more than is there, ends the program with exit code 99.
std::string mid_string(std::string_view text, int position, int length);
std::string left_string(std::string_view text, int count);
std::string right_string(std::string_view text, int count);
// 0 if the part does not occur from that position on.
int find_string(int position, std::string_view text, std::string_view part);

}  // namespace camterm

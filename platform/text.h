// Formatted text, and the way between the sources' UTF-8 and the PC's code pages.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

enum class CodePage { shift_jis, cp437 };

[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);
[[gnu::format(printf, 1, 0)]] std::string format_list(const char* pattern, std::va_list values);

// What the other side cannot hold becomes '?'.
std::string encode(std::string_view utf8, CodePage page);
std::string decode(std::string_view bytes, CodePage page);

// The two halves of a double-byte Shift-JIS character.
constexpr bool is_first_half(std::uint8_t byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}
constexpr bool is_second_half(std::uint8_t byte) { return byte >= 0x40 && byte <= 0xFC && byte != 0x7F; }

}  // namespace platform

// The text of page files, sixteen bytes to a line, and of the older files with one word to a line.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace camterm {

constexpr int page_size = 256;
using Page = std::array<std::uint8_t, page_size>;

// A RamPageFile and an EepromPageFile are laid out alike.
std::string page_file_text(const Page& page);

// The bytes of the first 16 lines, or of as many as there are.
// Nothing if one of them is short or has an item that is not two hexadecimal digits.
std::optional<std::vector<std::uint8_t>> parse_page_file(std::string_view text);

// Tells an EepromPageFile from a LegacyWordFile by its first line.
bool is_page_file(std::string_view text);
std::string page_file_to_word_file(std::string_view text);
std::string word_file_to_page_file(std::string_view text);

}  // namespace camterm

/*
 * Translates between a page of bytes and its two text forms. Reading a page for the editor is
 * strict: one bad item refuses the whole file. The two converters between the forms move the
 * digits as text and do not check them.
 */
#include "camterm/page_file.h"

#include "camterm/text_util.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace camterm {
namespace {

using platform::format;

constexpr int bytes_per_line = 16;
constexpr int words_per_line = bytes_per_line / 2;
// Two digits and a comma: item 5 begins at column 15.
constexpr std::size_t item_width = 3;

std::string_view two_from(std::string_view text, std::size_t column) { return from_column(text, column).substr(0, 2); }

bool is_hex_byte(std::string_view item) {
    return item.size() == 2 && item.find_first_not_of("0123456789ABCDEFabcdef") == std::string_view::npos;
}

}  // namespace

std::string page_file_text(const Page& page) {
    std::string text;
    for (int written = 0; const std::uint8_t byte : page) {
        text += format("%02X,", byte);
        if (++written % bytes_per_line == 0) text += '\n';
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> parse_page_file(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    LineReader file{std::string(text)};
    // Each line adds 16 bytes, so the loop stops at exactly 256, and lines after the sixteenth are
    // not examined.
    for (auto line = file.next(); line && bytes.size() < page_size; line = file.next()) {
        for (int j = 0; j < bytes_per_line; ++j) {
            const std::string_view item = two_from(*line, item_width * j);
            if (!is_hex_byte(item)) return std::nullopt;
            bytes.push_back(platform::low_byte(scan_hex(item)));
        }
    }
    return bytes;
}

// A page line such as "1A,2B," has its first comma at column 2, while a word line such as
// "0000,1A2B" has it at column 4.
bool is_page_file(std::string_view text) { return from_column(text.substr(0, text.find('\n')), 2).starts_with(','); }

std::string page_file_to_word_file(std::string_view text) {
    std::string words;
    // Runs on through the whole file: a full line uses eight addresses, so the second line starts
    // at 0008.
    std::uint16_t address = 0;
    LineReader file{std::string(text)};
    while (const auto line = file.next()) {
        for (int i = 0; i < bytes_per_line; i += 2) {
            const std::string_view high = find_field(*line, i);
            const std::string_view low = find_field(*line, i + 1);
            // Ends this line only. The next line goes on with the next free address.
            if (high.empty() || low.empty()) break;
            words.append(format("%04X,", address++)).append(high).append(low).append("\n");
        }
    }
    return words;
}

std::string word_file_to_page_file(std::string_view text) {
    std::string page;
    LineReader file{std::string(text)};
    while (const auto line = file.next()) {
        // The address in front of the word is ignored, so the order of the lines decides.
        // "0005,1A2B" becomes "1A,2B,".
        const std::string_view word = find_field(*line, 1);
        // A line without a word ends the conversion, and what was converted so far is returned.
        if (word.empty()) break;
        page.append(two_from(word, 0)).append(",").append(two_from(word, 2)).append(",");
        if (file.line_number() % words_per_line == 0) page += '\n';
    }
    return page;
}

}  // namespace camterm

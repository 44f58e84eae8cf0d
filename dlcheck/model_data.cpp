/*
 * Turns a text file of numbers into the 17 code pairs by which camera functions are run. The
 * numbers alternate between code and argument; each is rounded, checked against the range of its
 * pair's type and cut to its low byte. A missing file or a bad number comes back as a message in
 * place of the pairs, and parsing stops at the first fault.
 */
#include "dlcheck/model_data.h"

#include <algorithm>
#include <cmath>

#include "dlcheck/numbers.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace dlcheck {
namespace {

using namespace platform;

constexpr char file_name[] = "DL2880.DAT";
constexpr int numbers_in_file = 60;

// Each pair is held as floats or as 16-bit integers.
constexpr std::string_view pair_types = "FIIIFIIIIFIIIFFIF";

std::optional<int> whole_number(double number, char type) {
    if (type == 'F') return truncated<std::int32_t>(std::nearbyint(static_cast<float>(number)));
    return truncated<std::int16_t>(std::nearbyint(number));
}

std::string_view without_leading_space(std::string_view text) {
    // If only blanks are left the search finds nothing, and the limit to the text's size makes the
    // result empty instead of out of range.
    return text.substr(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
}

}  // namespace

ModelDataOrFault parse_model_data(std::string_view text) {
    ModelDataFile model{};
    for (int count = 0; count < numbers_in_file; ++count) {
        text = without_leading_space(text);
        if (text.empty()) return format("%s is too short: %d of %d numbers.", file_name, count, numbers_in_file);

        // Nothing between two commas is a fault: to skip it would give every later function its neighbour's code.
        const std::string_view item = text.substr(0, text.find_first_of(", \t\r\n"));
        const std::optional<double> number = parse_number(item);
        if (!number) return format("%s: item %d is not a number.", file_name, count + 1);
        text = without_leading_space(text.substr(item.size()));
        // Only one comma is dropped, so in "1,,2" the second item is empty and is reported as not
        // a number.
        if (text.starts_with(',')) text.remove_prefix(1);

        const std::size_t pair = count / 2;
        // Numbers 35 to 60 must be there and be numbers, but are not stored.
        if (pair >= model.pairs.size()) continue;
        const std::optional<int> whole = whole_number(*number, pair_types[pair]);
        if (!whole) return format("%s: item %d is too large.", file_name, count + 1);
        (count % 2 == 0 ? model.pairs[pair].code : model.pairs[pair].argument) = low_byte(*whole);
    }
    return model;
}

ModelDataOrFault read_model_data() {
    if (const auto text = read_text_file(file_name)) return parse_model_data(*text);
    return format("%s is missing or can not be read.", file_name);
}

}  // namespace dlcheck

/*
 * Reads a number character by character with an echo, and converts the text at the end. One loop
 * serves the three inputs, which differ in their InputRules: how a key is fetched, which key
 * abandons the input and whether a sign may come first.
 */
#include "core/number_input.h"

#include <string>

#include "core/console.h"
#include "core/keys.h"

namespace core {

using namespace platform;

namespace {

struct InputRules {
    Key (*next_key)();
    Key abandon;
    bool is_signed;
};

constexpr bool is_digit(int key) { return key >= '0' && key <= '9'; }

double value_of(std::string_view typed) {
    double value = 0;
    for (const char character : typed)
        if (is_digit(character)) value = value * 10 + (character - '0');
    return typed.starts_with('-') ? -value : value;
}

std::optional<TypedNumber> input_number(int length, const InputRules& rules) {
    std::string typed;
    // The last character allowed ends the input, so it can't be erased any more: with a length of
    // 3, "-12" needs no Enter.
    while (std::ssize(typed) < length) {
        const Key key = rules.next_key();
        if (key == rules.abandon) return std::nullopt;
        // In a signed input, Enter after nothing or a bare sign falls through to the beep.
        if (key == key_enter && (!rules.is_signed || (!typed.empty() && is_digit(typed.back())))) break;

        if (is_digit(key) || (rules.is_signed && typed.empty() && (key == '+' || key == '-'))) {
            typed += static_cast<char>(key);
            print({&typed.back(), 1});
        } else if (key == key_backspace && !typed.empty()) {
            typed.pop_back();
            print("\b \b");
        } else if (key != key_ctrl_o) {
            beep(2);
        }
    }
    return TypedNumber{value_of(typed), typed.empty()};
}

}  // namespace

std::optional<TypedNumber> input_unsigned(int digits) { return input_number(digits, {wait_any_key, key_esc, false}); }

std::optional<TypedNumber> input_unsigned_space(int digits) {
    return input_number(digits, {get_key, key_space, false});
}

std::optional<TypedNumber> input_signed(int characters) {
    return input_number(characters, {wait_any_key, key_esc, true});
}

int advance_progress_mark(int column, int row) {
    if (column == 0) clear_row(row);
    print_at(++column, row, white, "*");
    // Columns 1 to 78 keep their star. The one in column 79 is wiped with its row, and the 0
    // starts the next row.
    if (column <= 78) return column;
    clear_row(row);
    return 0;
}

}  // namespace core

/*
 * Puts up lines or a whole screen and then blocks until an accepted key or number comes, so that
 * callers get back a decided answer.
 */
#include "models/common/prompts.h"

#include "core/console.h"
#include "core/number_input.h"
#include "core/screens.h"

namespace common {

using namespace core;

void clear_rows(int first, int last) {
    for (int row = first; row <= last; ++row) clear_row(row);
}

Outcome ask_next_step() {
    show_lines({next_step_line(), escape_line()});
    return outcome_of(wait_enter_or_esc());
}

void ask_esc() {
    show_lines({escape_line()});
    wait_esc();
}

Key ask_in_standard(Line title) {
    show_screen({title, {4, white, in_standard}, {7, white, out_of_standard}, select_number_line, escape_line()});
    return ask_choice_2_or_esc();
}

std::optional<std::int16_t> input_signed_within(int column, int row, int characters, Range<int> limits) {
    for (;;) {
        beep(1);
        blank_field(column, row, 6);
        const auto typed = input_signed(characters);
        if (!typed) return std::nullopt;
        // A number outside the limits is refused without a message: the beep and the blanked field
        // of the next turn are the only sign.
        if (limits.holds(typed->whole())) return typed->whole();
    }
}

void show_judgement(int column, int row, bool good) {
    // Both verdicts are seven characters wide, so one fully covers the other.
    print_at(column, row, good ? cyan : red, good ? " GOOD  " : "NO GOOD");
}

}  // namespace common

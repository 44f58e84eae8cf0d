/*
 * Draws the photometry screen and fills its value field, and runs the key loop in which the
 * operator releases the shutter at a brightness level.
 */
#include "models/common/ae_screens.h"

#include "core/console.h"
#include "core/screens.h"
#include "models/common/prompts.h"

namespace common {

using namespace core;

Outcome release_on_space(void (*release)()) {
    show_lines({next_step_line(), escape_line()});
    for (;;) {
        const Key key = wait_enter_esc_or_space();
        if (key != platform::key_space) return outcome_of(key);
        release();
    }
}

void show_photometry_screen(Text title) {
    show_screen({
        {1, green, title},
        {10, yellow, {"PHOTOMETRIC VALUE (EV) =======> ", "           測光値 (EV) =======> "}},
        any_key_line,
    });
}

// Blanks 16 columns first, so that a short value leaves no digits of a longer one behind.
void show_photometric_value(int row, std::string_view value) {
    blank_field(40, row, 16);
    print_at(40, row, white, value);
}

}  // namespace common

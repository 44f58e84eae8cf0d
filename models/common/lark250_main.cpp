/*
 * Starts a program of this family by setting up its model and language, fixing the link mode and
 * entering the main loop.
 */
#include "models/common/lark250_main.h"

#include "core/console.h"
#include "core/link_lines.h"
#include "core/main_loop.h"

namespace common {

using namespace core;
using namespace platform;

namespace {

void lark250_show_startup_screen() {
    show_title_screen();
    delay(4s);
    clear_screen();
}

}  // namespace

int lark250_main(const Program& model, Language language, Arguments arguments) {
    // More than three arguments are dropped altogether, not cut down to three.
    begin_program(model, language, arguments.size() <= 3 ? arguments : Arguments{});
    link_state.mode = LinkMode::board;
    return run_program(lark250_show_startup_screen);
}

void lark250_separator_item() { clear_screen(); }

}  // namespace common

/*
 * Draws the caller's diagram, waits for Enter or Esc, and clears the screen before handing back
 * the answer.
 */
#include "models/common/wiring.h"

#include "core/console.h"
#include "core/keys.h"

namespace common {

using namespace core;

Outcome lark250_confirm_tool_setup(void (*show_diagram)()) {
    show_diagram();
    const Key key = wait_enter_or_esc();
    clear_screen();
    return outcome_of(key);
}

}  // namespace common

/*
 * Takes the camera into inspection mode and out again through control functions that return a link
 * error. Entry asks the technician to confirm, says hello and may start over; leaving sends the
 * end command. A link error at either end throws out of here to the menu loop.
 */
#include "core/inspection_mode.h"

#include "core/console.h"
#include "core/frames.h"
#include "core/keys.h"
#include "core/link_lines.h"
#include "core/screens.h"
#include "core/setup_screens.h"

namespace core {

using namespace platform;

LinkError link_control(LinkControl kind) {
    if (kind == LinkControl::hello) return program().link.hello();
    const LinkError error = program().link.send_byte(end_inspection_code);
    // The lines go back to idle even if the byte failed, and the caller still gets that byte's
    // error.
    cable().write(cable().idle);
    return error;
}

Outcome confirm_tool_setup() {
    show_tool_diagram();
    Key key = wait_enter_or_esc();
    if (key != key_esc) {
        show_caution_slide_cover();
        key = wait_enter_or_esc();
    }
    clear_screen();
    return outcome_of(key);
}

Outcome enter_inspection_mode(const Entry& entry) {
    do {
        beep(1);
        if (entry.board_before_screens) init_ppi();
        if (entry.confirm() == escaped) return escaped;
        if (!entry.board_before_screens && !on_printer_port()) init_ppi();

        LinkError error = entry.control(LinkControl::hello);
        // With hello_tries at 3, a camera that stays silent gets three hellos in all, and the last
        // error is the one that jumps.
        for (int tries = 1; error != LinkError::none && tries < entry.hello_tries; ++tries)
            error = entry.control(LinkControl::hello);
        jump_on(error);
    } while (entry.post_hello_step() == AfterHello::start_over);
    return done;
}

void leave_inspection_mode_with(LinkError (*control)(LinkControl), Duration message_time) {
    clear_screen();
    link_state.no_busy_wait = true;
    const LinkError error = control(LinkControl::end);
    // Cleared before the error is looked at, since the jump would otherwise leave it set.
    link_state.no_busy_wait = false;
    if (error != LinkError::none) link_error_jump(LinkError::end_command);
    beep(1);
    show_evacuate_message();
    delay(message_time);
    clear_screen();
}

void leave_inspection_mode() { leave_inspection_mode_with(link_control, 2s); }

}  // namespace core

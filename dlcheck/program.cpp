/*
 * Resets the state, claims the ports and then runs one screen after another, each naming its
 * successor, until a null screen ends the loop.
 */
#include "dlcheck/program.h"

#include "dlcheck/connection.h"
#include "dlcheck/console.h"
#include "dlcheck/state.h"
#include "platform/program.h"

namespace dlcheck {

int program_start(int build_delay_constant) {
    state = {.build_delay_constant = build_delay_constant};
    platform::claim_ports(interface_card);
    open_console();
    for (Next next{restart_point}; next.screen;) {
        // The try stands inside the loop, so a link failure ends only the current screen and the
        // error screen chooses how to go on.
        try {
            next = next.screen();
        } catch (const LinkFailure& failure) {
            // The hold line is all that can still be switched off.
            platform::on_ending([] { set_bulb_hold_line(false); });
            next = show_comm_error(failure);
        }
    }
    return 0;
}

Next restart_point() {
    state.camera_connected_flag = false;
    clear_screen();
    prompt(grey, "Wait a second, please.                  ");
    calibrate_delay();
    return {run_main_menu};
}

}  // namespace dlcheck

// Putting the camera into its inspection mode, and taking it out again.
#pragma once

#include "core/program.h"

namespace core {

enum class LinkControl { hello = 0, end = 1 };
LinkError link_control(LinkControl kind);

Outcome confirm_tool_setup();

enum class AfterHello { go_on = 0, start_over };
inline AfterHello empty_step() { return AfterHello::go_on; }

struct Entry {
    bool board_before_screens = false;  // when the 8255 is set up
    Outcome (*confirm)();
    LinkError (*control)(LinkControl) = link_control;
    int hello_tries = 1;
    AfterHello (*post_hello_step)();
};
Outcome enter_inspection_mode(const Entry& entry);

void leave_inspection_mode_with(LinkError (*control)(LinkControl), platform::Duration message_time);
void leave_inspection_mode();

// Runs the work between the program's own entry and exit. Esc at the set-up screens skips it. The result is
// `escaped` then, or if the work says so.
template <class Work>
Outcome in_inspection_mode(Work work) {
    if (program().enter() == escaped) return escaped;
    const Outcome outcome = outcome_of_work(work);
    program().leave();
    return outcome;
}

}  // namespace core

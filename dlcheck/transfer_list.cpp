#include "dlcheck/transfer_list.h"

#include "dlcheck/state.h"

namespace dlcheck {
namespace {

constexpr int tries = 3;

// How long an open lid or a busy camera is waited for.
constexpr auto link_patience = 30s;

int post_frame_delay() {
    switch (state.main_menu_item) {
        case 1:
        case 13: return 200;
        case 2: return state.build_delay_constant;
        case 5:
        case 7:
        case 11: return 100;
        default: return 0;
    }
}

bool await_idle_lines(Patience& patience) {
    while (!lines_idle())
        if (patience.exhausted()) return false;
    return true;
}

}  // namespace

void run_transfer_list(std::span<const Frame> transfer_list, std::span<std::uint8_t> results) {
    using enum FrameStatus;
    int NUMC = 1;
    int NUMC1 = 1;
    while (NUMC <= std::ssize(transfer_list)) {
        // One patience for the frame and the wait after it, so that an open lid is not sat out twice.
        Patience patience(link_patience);
        const auto [E, result] = transfer_frame(transfer_list[NUMC - 1], patience);
        results[NUMC - 1] = result;
        platform::counting_loop(post_frame_delay());
        if (E == done) {
            ++NUMC;
            continue;
        }
        if (!await_idle_lines(patience)) throw LinkFailure{NUMC, NUMC1, E == receive_not_ready ? E : send_not_ready};
        if (++NUMC1 > tries) throw LinkFailure{NUMC, NUMC1, E};
        NUMC = 1;
    }
}

void wait_lines_idle() {
    Patience patience(link_patience);
    if (!await_idle_lines(patience)) throw LinkFailure{0, 0, FrameStatus::send_not_ready};
}

}  // namespace dlcheck

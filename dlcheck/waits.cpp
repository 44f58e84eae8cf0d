/*
 * Measures how many polls of the time of day fit in one second, and makes its waits by repeating
 * scaled counts of such polls. Patience uses the millisecond clock instead.
 */
#include "dlcheck/waits.h"

#include "dlcheck/numbers.h"
#include "dlcheck/state.h"

namespace dlcheck {
namespace {

int clock_poll_step() { return platform::read_time_of_day().second; }

void poll_clock(float polls) {
    for (int left = nearest_integer(polls); left > 0; --left) clock_poll_step();
}

}  // namespace

void calibrate_delay() {
    // Started at second 58, it skips to second 0 and counts until second 1, so the partly elapsed
    // second is left out.
    const int now = clock_poll_step();
    while (clock_poll_step() != (now + 2) % 60) continue;
    state.delay_count = 0;
    while (clock_poll_step() != (now + 3) % 60) ++state.delay_count;
}

void wait_2s() { poll_clock(state.delay_count * 2); }
void wait_1s() { poll_clock(state.delay_count); }
void wait_half_s() { poll_clock(state.delay_count / 2); }
void wait_quarter_s() { poll_clock(state.delay_count / 4); }
void wait_50th_s() { poll_clock(state.delay_count / 50); }

bool Patience::exhausted() {
    const std::chrono::milliseconds now = platform::read_clock();
    if (!start_) start_ = now;
    return now - *start_ > length_;
}

}  // namespace dlcheck

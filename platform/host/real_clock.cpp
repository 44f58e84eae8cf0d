#include "platform/host/real_clock.h"

#include <sys/prctl.h>

#include <cerrno>
#include <ctime>

namespace platform::host {
namespace {

Duration read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return std::chrono::seconds(time.tv_sec) + Duration(time.tv_nsec);
}

}  // namespace

Duration monotonic_time() { return read(CLOCK_MONOTONIC); }

RealClock::RealClock() {
    const Duration universal = read(CLOCK_REALTIME);
    const std::time_t seconds = universal / 1s;
    std::tm local{};
    localtime_r(&seconds, &local);
    offset_ = universal + std::chrono::seconds(local.tm_gmtoff) - monotonic_time();
    prctl(PR_SET_TIMERSLACK, 1UL);  // the default would add 50 µs to every pause
}

Duration RealClock::now() { return monotonic_time() + offset_; }

// No sleep ends on time, so it ends a little early and the rest is spent awake.
void RealClock::wait_until(Duration time) {
    const Duration wake = time - offset_ - shortest_sleep;
    const timespec until{.tv_sec = wake / 1s, .tv_nsec = (wake % 1s).count()};
    if (wake > monotonic_time())
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) continue;
    while (now() < time) continue;
}

}  // namespace platform::host

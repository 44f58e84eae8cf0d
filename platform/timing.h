// Pauses, clocks, counting loops and tones.
#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

using namespace std::chrono_literals;
using Duration = std::chrono::nanoseconds;

// The programs count polls and loop passes, so each counted step lasts as long as on a PC of their period.
// These are estimates, not measurements.
constexpr Duration port_access_time = 1us;
constexpr Duration clock_reading_time = 25us;
constexpr Duration time_of_day_reading_time = 100us;
constexpr Duration counting_pass_time = 250us;
constexpr Duration settle_pass_time = 1us;

// No sleep ends that exactly, so a pause spends its last stretch of this length awake, and a shorter one all of it.
constexpr Duration shortest_sleep = 100us;

void delay(Duration length);

// A pause of many seconds, within which the program ends if it is asked to.
void long_delay(Duration length);

// One reading of the millisecond clock. It advances while interrupts are disabled, too.
std::chrono::milliseconds read_clock();

struct TimeOfDay {
    int year, month, day, hour, minute, second;
    std::chrono::seconds since_epoch;
};

// One reading of the local date and time.
TimeOfDay read_time_of_day();

inline void counting_loop(int passes) { delay(passes * counting_pass_time); }
inline void settle_loop(int passes) { delay(passes * settle_pass_time); }

// Sounds the speaker and takes its time.
void tone(int hertz, Duration length);

}  // namespace platform

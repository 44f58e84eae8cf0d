/*
 * Sets up and resets the wires to the camera, and measures how long a wait on them may last.
 */
#include "core/link_lines.h"

#include "platform/timing.h"

namespace core {

using namespace platform;

bool await_timed(const InputLine& line, Level level, int milliseconds) {
    const auto start = read_clock();
    while (line.read() != level)
        if ((read_clock() - start).count() > milliseconds) return false;
    return true;
}

// Counts clock readings for 2 s and scales them: 50,000 readings give 2,000,000 polls.
std::int32_t calibrate_timeout() {
    const auto deadline = read_clock() + 2000ms;
    const InterruptGuard guard;
    std::int64_t readings = 0;
    while (read_clock() <= deadline) ++readings;
    return timeout_polls(readings);
}

void init_ppi() {
    constexpr Port control_register = 0x303;
    constexpr std::uint8_t a_out_b_and_c_in = 0x8B;
    for (int i = 0; i < 4; ++i) {
        out(control_register, a_out_b_and_c_in);
        delay(20ms);
    }
}

// Holds the reset value for 500 ms, then leaves the lines idle.
void link_reset_lines() {
    cable().write(cable().reset);
    delay(500ms);
    cable().write(cable().idle);
}

}  // namespace core

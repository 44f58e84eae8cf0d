// The simulated bench's time, which only the program's own steps advance.
#pragma once

#include "platform/machine.h"

namespace sim {

using platform::Duration;
using namespace std::chrono_literals;

class VirtualClock final : public platform::Clock {
public:
    // Runs free, from a whole minute.
    VirtualClock() = default;
    // Is held to the wall clock, for a person.
    explicit VirtualClock(platform::Clock& wall) : wall_(&wall), now_(wall.now()), next_hold_(now_) {}

    Duration now() override { return now_; }

    void wait_until(Duration time) override {
        if (time > now_) now_ = time;
        if (now_ >= next_hold_) hold_to_wall();
    }

private:
    void hold_to_wall();

    platform::Clock* wall_ = nullptr;
    Duration now_ = std::chrono::sys_days(std::chrono::year(1998) / 4 / 15).time_since_epoch() + 9h + 30min;
    Duration next_hold_ = Duration::max();
    Duration lag_{};
};

}  // namespace sim

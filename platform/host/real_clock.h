// The host's monotonic clock, set to the local time once at the start.
#pragma once

#include "platform/machine.h"

namespace platform::host {

class RealClock final : public Clock {
public:
    RealClock();
    Duration now() override;
    void wait_until(Duration time) override;

private:
    Duration offset_{};
};

Duration monotonic_time();

}  // namespace platform::host

#include "sim/virtual_clock.h"

namespace sim {

void VirtualClock::hold_to_wall() {
    // Time lost while the process was stopped is not made up by hurrying through the next pauses.
    const Duration behind = wall_->now() - (now_ + lag_);
    if (behind > 50ms) lag_ += behind;
    wall_->wait_until(now_ + lag_);
    next_hold_ = now_ + 1ms;
}

}  // namespace sim

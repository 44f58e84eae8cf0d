// The shutter mech. delay adjustment, which is also the last step of the AE adjustment.
#pragma once

#include <cstdint>

#include "core/outcome.h"

namespace lark300 {

// The camera counts the delay in steps of 0.0009 EV; the target exposure is +0.7 EV.
std::int16_t delay_correction(std::int16_t ev_x100);

core::Outcome confirm_shutter_delay_start();

// In a connection of its own. Esc leaves the delay word as it was.
core::Outcome shutter_delay_run();

}  // namespace lark300

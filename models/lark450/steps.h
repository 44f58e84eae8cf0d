// Small steps that several of the LARK450's procedures take: lens moves with their pauses, and shared displays.
#pragma once

#include "models/lark450/commands.h"

namespace lark450 {

// Half a second, which the mechanism needs between two moves.
void let_settle();

void home_with_pauses();
void barrel_return_to_wide();
// From a standstill to the initial position.
LensPosition prepare_and_extend_lens();

void lark450_show_adjusting(platform::Duration pause);
// In debug mode only.
void show_lens_position(int row, LensPosition position);

}  // namespace lark450

// The barrel check: the technician watches the zoom go from zone to zone.
#include "models/common/barrel_check.h"

#include "core/console.h"
#include "core/inspection_mode.h"
#include "core/keys.h"
#include "models/lark450/items.h"
#include "models/lark450/steps.h"

namespace lark450 {

using namespace common;
using namespace core;
using namespace platform;

namespace {

Outcome visit_zone(int index) {
    // The first zone is reached by the initial-position command, which takes no target; the others
    // are approached upwards.
    const LensPosition position = index == 0 ? lens_to_initial() : lark450_zoom_to_zone_up(zone_targets[index]);
    // This is the edge count that the camera reports, not the target. Zone 0 stands on row 15 and
    // zone 10 on row 5.
    print_at(12, 15 - index, yellow, format("#    %d", position.edge));
    print_at(21, 15 - index, white, "edge");
    return outcome_of(wait_enter_or_esc());
}

}  // namespace

void lark450_barrel_item() {
    in_inspection_mode([] {
        constexpr int zones = std::size(zone_targets);
        show_barrel_screen(zones, 15);
        // A finished round clears its rows and starts again from the wide end; Esc leaves the
        // loop.
        while (each_step(zones, visit_zone) == done) {
            for (int row = 5; row <= 15; ++row) blank_field(12, row, 21);
            barrel_return_to_wide();
            delay(1s);
        }
        // Esc can come at any zone, so the barrel still has to be brought back.
        barrel_return_to_wide();
    });
}

}  // namespace lark450

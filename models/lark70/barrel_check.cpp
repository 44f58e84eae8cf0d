// The barrel check: the technician watches the zoom go from zone to zone.
#include "models/common/barrel_check.h"

#include "core/inspection_mode.h"
#include "models/lark70/commands.h"
#include "models/lark70/items.h"

namespace lark70 {

using namespace common;
using namespace core;
using namespace platform;

void barrel_item() {
    in_inspection_mode([] {
        run_barrel_check(lark70_zoom_home,
                         [](int zone) { zone == 1 ? zoom_initialise() : lark70_zoom_to_zone_up(zone); });
    });
}

}  // namespace lark70

// The barrel check: the technician watches the zoom go from zone to zone.
#include "models/common/barrel_check.h"

#include "models/lark300/address_map.h"
#include "models/lark300/camera_commands.h"
#include "models/lark300/items.h"

namespace lark300 {

using namespace common;
using namespace core;
using namespace platform;

void barrel_item() {
    with_address_map([] { run_barrel_check(zoom_home, zoom_to_zone_up); });
}

}  // namespace lark300

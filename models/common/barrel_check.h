// What the barrel checks have in common.
#pragma once

namespace common {

// Zones from 1 upwards, with zone 1 on that row.
void show_barrel_screen(int zones, int bottom_row);

// Steps the zoom through its six zones on Enter, until Esc.
void run_barrel_check(void (*zoom_home)(), void (*zoom_up_to)(int zone));

}  // namespace common

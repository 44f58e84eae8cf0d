/*
 * Draws the list of zones and steps the zoom through six of them, starting again from home after
 * the last one.
 */
#include "models/common/barrel_check.h"

#include "core/console.h"
#include "core/screens.h"
#include "models/common/prompts.h"

namespace common {

using namespace core;
using namespace platform;

void show_barrel_screen(int zones, int bottom_row) {
    show_screen({{1, green, {"INSPECTION OF LENS BARREL OPERATION.", "鏡筒作動点検"}}, execute_line, escape_line()});
    for (int zone = 1; zone <= zones; ++zone) print_at(1, bottom_row + 1 - zone, white, format("ZONE %02d", zone));
}

void run_barrel_check(void (*zoom_home)(), void (*zoom_up_to)(int)) {
    show_barrel_screen(6, 10);
    print_at(1, 4, white, Text{" ZOOM POSITION ", " ズーム位置 "});
    const auto visit = [zoom_up_to](int index) {
        const int zone = index + 1;
        zoom_up_to(zone);
        // Row 11 - zone agrees with the bottom row of 10 passed above: zone 1 is on row 10 and
        // zone 6 on row 5.
        print_at(12, 11 - zone, yellow, "<####]");
        if (settings.debug_mode) print(format(" STEP = %d ", zone));
        if (wait_enter_or_esc() == key_esc) return escaped;
        blank_field(12, 11 - zone, 26);
        return done;
    };
    do zoom_home();
    while (each_step(6, visit) == done);
    // Esc can come at any zone, so the zoom is driven home once more.
    zoom_home();
}

}  // namespace common

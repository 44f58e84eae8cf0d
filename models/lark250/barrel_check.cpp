// The barrel check: the technician watches the zoom go from zone to zone.
#include "models/common/barrel_check.h"

#include "core/console.h"
#include "core/inspection_mode.h"
#include "core/keys.h"
#include "models/lark250/commands.h"
#include "models/lark250/items.h"

namespace lark250 {

using namespace common;
using namespace core;
using namespace platform;

namespace {

void lark250_show_barrel_screen() {
    show_barrel_screen(5, 9);
    print_at(1, 10, white, "RESET   ");
}

// Position 0 is the reset position, 1 to 5 are the zones.
void move_barrel(int position) {
    if (position == 0) {
        for (int row = 5; row <= 15; ++row) blank_field(12, row, 21);
        barrel_reset();
        delay(1s);
    } else {
        position == 1 ? lark250_zoom_home() : lark250_zoom_to_zone(position);
    }
}

}  // namespace

void lark250_barrel_item() {
    in_inspection_mode([] {
        lark250_show_barrel_screen();
        for (int position = 1;; position = (position + 1) % 6) {
            move_barrel(position);
            print_at(12, 10 - position, yellow, "<  ####   ");
            if (wait_enter_or_esc() == key_esc) return;
        }
    });
}

}  // namespace lark250

// The shutter check: bulb and release on request.
#include "models/common/shutter_check.h"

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

// Holds the shutter open until Enter. The motor lines are repeated here because the curtain is
// open during this wait.
void lark250_bulb_cycle() {
    show_screen({
        shutter_title,
        {7, yellow, shutter_is_opened},
        motor_runs_line,
        motor_caution_line,
        {22, cyan, as_is("HIT ENTER KEY TO CANCEL BULB MODE.")},
    });
    lark250_bulb_open(1);
    wait_enter();
    lark250_bulb_close();
}

void show_menu_with_caution() {
    show_shutter_menu(false);
    show_lines({motor_runs_line, motor_caution_line});
}

// The release command goes out first, so the message appears after it has been sent and stays for
// one second.
void release_and_tell() {
    lark250_release_shutter();
    show_screen({shutter_title, {7, yellow, as_is("SHUTTER IS RELEASED.")}});
    delay(1s);
}

}  // namespace

void lark250_shutter_item() {
    in_inspection_mode([] {
        // The barrel goes to zone 1 before the menu, so bulb and release both start from there.
        lark250_zoom_home();
        run_shutter_check(
            {.show_menu = show_menu_with_caution, .bulb_cycle = lark250_bulb_cycle, .release = release_and_tell});
    });
}

}  // namespace lark250

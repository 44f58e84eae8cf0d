// The shutter check: bulb and release on request.
#include "models/common/shutter_check.h"

#include "core/console.h"
#include "core/keys.h"
#include "models/lark300/address_map.h"
#include "models/lark300/camera_commands.h"
#include "models/lark300/items.h"

namespace lark300 {

using namespace common;
using namespace core;
using namespace platform;

namespace {

// Once opened, the bulb has to be closed before anything else is sent, because the camera is busy
// until then.
void bulb_cycle() {
    show_bulb_open();
    bulb_open(0, 1);
    wait_enter();
    bulb_close();
}

// The two RAM cells are set before the camera is told to measure and release. The photometry is an
// argument of release_shutter, so it is finished before the release begins.
void metered_release(ReleaseKind kind) {
    show_measuring_release();
    ram_write(addresses().shutter_check_ram, 0);
    ram_write(addresses().release_level_ram, kind.level);
    release_shutter(measure_photometry().overall, 0, kind.mode);
}

void show_condenser_charging() {
    show_screen(
        {shutter_title, {7, yellow, {"MAIN CONDENSER IS CHARGING UP NOW.", "メインコンデンサーを充電しています。"}}});
}

// After the release and half a second's pause, the screen changes first, since flash_release holds
// the program until the charge is complete.
void flash_and_charge() {
    metered_release(release_with_flash);
    delay(500ms);
    show_condenser_charging();
    flash_release();
}

}  // namespace

// The lambdas bind the kind of release, because the shared check calls its steps without
// arguments.
void shutter_item() {
    with_address_map([] {
        run_shutter_check({.show_menu = [] { show_shutter_menu(true); },
                           .bulb_cycle = bulb_cycle,
                           .release = [] { metered_release(normal_release); },
                           .release_with_flash = flash_and_charge});
    });
}

}  // namespace lark300

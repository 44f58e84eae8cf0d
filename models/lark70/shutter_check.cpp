// The shutter check: bulb and release on request.
#include "models/common/shutter_check.h"

#include "core/console.h"
#include "core/inspection_mode.h"
#include "core/keys.h"
#include "models/lark70/commands.h"
#include "models/lark70/items.h"

namespace lark70 {

using namespace common;
using namespace core;
using namespace platform;

namespace {

void lark70_show_shutter_menu() {
    // The shared menu is drawn first; the caution then goes on rows 12 to 18 of the same screen.
    show_shutter_menu(true);
    show_lines({
        {12,
         yellow,
         {"CAUTION: ONCE FLASH IS MODE, THE SPEED LIGHT IS NOT CHARGED ANY MORE.",
          "注　意： 一度発光させると、スピードライトは充電されません。"}},
        {14,
         yellow,
         {"         FOR RE-CHARGING, HAVE THE CAMERA ONCE ESCAPE FROM THE",
          "         再充電するには、カメラを一度通信モードから退避させ、"}},
        {15,
         yellow,
         {"         COMMUNICATION MODE AND THEN TURN ON THE MAIN SWITCH.", "         メインＳＷをＯＮにして下さい。"}},
        {17,
         yellow,
         {"         AFTER THE GREEN LED STOPS BLINKING, IT MEANS THAT THE SPEED",
          "         緑色ＬＥＤの点滅が止まれば、スピードライトの"}},
        {18, yellow, {"         LIGHT IS ENOUGH CHARGED.", "         充電は完了です。"}},
    });
}

void lark70_bulb_cycle() {
    show_bulb_open();
    lark70_bulb_open();
    // The shutter stays open for as long as the operator takes to press Enter, since nothing here
    // limits the wait.
    wait_enter();
    lark70_bulb_close();
}

// Brightness is measured anew for each release, and `kind` turns it into the release to send. The
// message comes first because the measurement already takes part in what it announces.
void metered_release(Release (*kind)(int brightness)) {
    show_measuring_release();
    lark70_release_shutter(kind(lark70_measure_photometry()));
}

void release_with_flash() {
    metered_release(flash_release);
    // Holds back the return to the shutter check for half a second after a flash.
    delay(500ms);
}

}  // namespace

void lark70_shutter_item() {
    in_inspection_mode([] {
        // Runs once on entry, before the check loop, and not again for each release.
        zoom_initialise();
        run_shutter_check({.show_menu = lark70_show_shutter_menu,
                           .bulb_cycle = lark70_bulb_cycle,
                           .release = [] { metered_release(plain_release); },
                           .release_with_flash = release_with_flash});
    });
}

}  // namespace lark70

// The shutter check: bulb and release on request.
#include "models/common/shutter_check.h"

#include "core/inspection_mode.h"
#include "core/keys.h"
#include "models/lark450/items.h"
#include "models/lark450/steps.h"

namespace lark450 {

using namespace common;
using namespace core;
using namespace platform;

namespace {

// Returns with the shutter still open: Enter ends the wait, and bulb_close_paused has to follow.
void lark450_bulb_cycle() {
    show_bulb_open({"SHUTTER OPENED.", shutter_is_opened.japanese});
    lens_prepare();
    let_settle();
    lark450_bulb_open();
    wait_enter();
}

void bulb_close_paused() {
    lark450_bulb_close();
    let_settle();
}

// Uses a fixed EV code, so no photometry precedes the release. The lens is prepared anew for each
// shot.
void single_release() {
    constexpr std::uint8_t ev_code_at_lv12 = 96;
    lens_prepare();
    let_settle();
    release_with_ev_code(ev_code_at_lv12);
    let_settle();
}

}  // namespace

void lark450_shutter_item() {
    in_inspection_mode([] {
        let_settle();
        lens_to_initial();
        // The shared check takes a single callback for the whole bulb cycle, so opening and
        // closing are joined here in that order.
        const auto bulb = [] {
            lark450_bulb_cycle();
            bulb_close_paused();
        };
        run_shutter_check(
            {.show_menu = [] { show_shutter_menu(false); }, .bulb_cycle = bulb, .release = single_release});
        lark450_zoom_home();
        delay(1s);
    });
}

}  // namespace lark450

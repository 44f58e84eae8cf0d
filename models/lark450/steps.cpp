/*
 * Chains lens commands with the pauses between them, so that callers need not time the moves
 * themselves, and holds two small display helpers.
 */
#include "models/lark450/steps.h"

#include "core/console.h"
#include "core/screens.h"

namespace lark450 {

using namespace core;
using namespace platform;

void let_settle() { delay(500ms); }

void home_with_pauses() {
    let_settle();
    lark450_zoom_home();
    let_settle();
}

// Drives down to the wide end first and waits a full second there before going home.
void barrel_return_to_wide() {
    let_settle();
    lark450_zoom_to_zone_down(wide_end);
    delay(1s);
    lark450_zoom_home();
    let_settle();
}

LensPosition prepare_and_extend_lens() {
    lens_prepare();
    let_settle();
    return lens_to_initial();
}

void lark450_show_adjusting(Duration pause) {
    show_screen({adjusting_banner});
    delay(pause);
}

// The trailing blanks wipe out digits left over from a longer value.
void show_lens_position(int row, LensPosition position) {
    if (settings.debug_mode)
        print_at(1, row, white, format("エッジ数 = %d  ステップ数 = %d  ", position.edge, position.step));
}

}  // namespace lark450

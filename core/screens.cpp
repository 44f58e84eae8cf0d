/*
 * Shows the short messages of a running step. The banners clear the screen, beep and hold the
 * caller for the pause.
 */
#include "core/screens.h"

#include "core/console.h"

namespace core {

using namespace platform;

namespace {

void show_banner(Text word, Duration pause) {
    clear_screen();
    beep(1);
    print_at(1, 10, yellow, word);
    delay(pause);
}

}  // namespace

// Neither clears nor beeps; leave_inspection_mode_with does both before it calls this.
void show_evacuate_message() {
    print_at(1, 10, green, Text{"[ EVACUATE INSPECTION MODE.]", "[ 検査モードを退避します。 ]"});
}

void show_writing(Duration pause) { show_banner({"WRITING.", "書 き 込 み 中"}, pause); }
void show_adjusting(Duration pause) { show_banner(adjusting_banner.text, pause); }
void show_inspecting(Duration pause) { show_banner(inspecting_banner.text, pause); }
void show_measuring(Duration pause) { show_banner({"MEASURING.", "測　　定　　中"}, pause); }
void show_calculating(Duration pause) { show_banner({"CALCULATING.", "計    算    中"}, pause); }
// Returns without a pause, so the word stays until something else is drawn.
void show_reading() { show_banner(reading, 0ms); }

void show_setting(Duration pause) {
    show_screen({{10, yellow, {"SETTING.", "設    定    中"}}});
    delay(pause);
}

}  // namespace core

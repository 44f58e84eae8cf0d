/*
 * Draws the shutter check's screens and runs its menu, with the operations supplied by the caller
 * as function pointers and the menu drawn anew after each of them until Esc.
 */
#include "models/common/shutter_check.h"

#include "core/console.h"
#include "core/screens.h"
#include "models/common/prompts.h"

namespace common {

using namespace core;
using namespace platform;

void show_shutter_menu(bool with_flash) {
    show_screen({
        shutter_title,
        {5, white, {"1. BULB OPERATION.", "1. バルブ作動"}},
        {7, white, {"2. SHUTTER RELEASE OPERATION.", "2. シャッターレリーズ作動"}},
        select_number_line,
        escape_line(),
    });
    if (with_flash)
        print_at(1, 9, white, Text{"3. SHUTTER RELEASE AND FLASH OPERATION.", "3. シャッターレリーズと発光"});
}

void show_bulb_open(Text state) {
    show_screen({
        shutter_title,
        {7, yellow, state},
        {22, cyan, {"HIT ENTER KEY TO EVACUATE BULB MODE.", "ENTER KEY を押すとバルブを解除します。"}},
    });
}

void show_measuring_release() {
    show_screen(
        {shutter_title,
         {7, yellow, {"AE, AF MEASURING AND SHUTTER RELEASE OPERATION.", "測光、測距してシャッターを切ります。"}}});
}

void run_shutter_check(const ShutterOperations& operations) {
    for (;;) {
        operations.show_menu();
        // A null `release_with_flash` limits the keys to 1 and 2, so case '3' is not reached with
        // a null pointer. The menu that `show_menu` draws has to offer the same choices.
        switch (operations.release_with_flash ? ask_choice_3_or_esc() : ask_choice_2_or_esc()) {
            case '1': operations.bulb_cycle(); break;
            case '2': operations.release(); break;
            case '3': operations.release_with_flash(); break;
            default: return;
        }
    }
}

}  // namespace common

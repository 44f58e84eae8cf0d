/*
 * Runs the checks that are judged by watching the camera or the screen: zoom steps, shutter
 * releases and switch states. Each is a loop that draws its screen and takes keys, while the
 * camera work comes in through function pointers. For the monitor, switch_word gathers bits from
 * several source bytes into one word in table order, the order in which show_switch_states expects
 * them.
 */
#include "models/common/checks.h"

#include "core/arithmetic.h"
#include "core/console.h"
#include "core/screens.h"
#include "models/common/prompts.h"

namespace common {

using namespace core;
using namespace platform;

namespace {

void show_switch_screen(std::span<const Switch> switches) {
    show_switch_screen_frame();
    for (int row = 3; const Switch& entry : switches) show_switch_caption(1, row++, entry.name, 38);
}

void show_switch_states(std::uint16_t word, int switches) {
    for (int i = 0; i < switches; ++i) {
        // A set bit means off: the word 0x0005 shows switches 0 and 2 as OFF and the others as ON.
        // The word has 16 bits, which limits a table to 16 switches.
        const bool off = (word >> i & 1) != 0;
        print_at(40, i + 3, off ? white : yellow, off ? " OFF " : " ON  ");
    }
}

}  // namespace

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
        print_at(12, 11 - zone, yellow, "<####]");
        if (settings.debug_mode) print(format(" STEP = %d ", zone));
        if (wait_enter_or_esc() == key_esc) return escaped;
        blank_field(12, 11 - zone, 26);
        return done;
    };
    // Every round begins at home, so the zones are visited upwards from the same starting point
    // each time.
    do zoom_home();
    while (each_step(6, visit) == done);
    zoom_home();
}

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
        // The prompt depends on whether release_with_flash is set, since case '3' calls that
        // pointer without a test of its own. After an operation the loop draws the menu again.
        switch (operations.release_with_flash ? ask_choice_3_or_esc() : ask_choice_2_or_esc()) {
            case '1': operations.bulb_cycle(); break;
            case '2': operations.release(); break;
            case '3': operations.release_with_flash(); break;
            default: return;
        }
    }
}

std::uint16_t switch_word(std::span<const Switch> switches, std::span<const std::uint8_t> sources) {
    std::uint16_t word = 0;
    // Entry i of the table supplies bit i: if the third entry names source 1 and bit 4, then bit 4
    // of sources[1] lands in bit 2 of the word. The sources have to reach up to the highest source
    // index in the table.
    for (int i = 0; const Switch& entry : switches) word = copy_bit(sources[entry.source], entry.bit, word, i++);
    return word;
}

void show_switch_screen_frame() {
    show_screen({
        {1, green, {"SWITCH INFORMATION MONITOR.", "スイッチ状態モニター"}},
        {24, cyan, {"HIT ANY KEY TO RETURN TO MENU.", any_key_line.text.japanese}},
    });
}

void show_switch_caption(int column, int row, Text name, int width) {
    // The name is printed over the start of this rule, so a name of six characters in a width of
    // 38 is followed by 32 dashes. A name longer than the width is not cut.
    print_at(column, row, white, std::string(width, '-'));
    print_at(column, row, white, name);
}

void show_on_off(int column, int row, bool on) { print_at(column, row, on ? yellow : white, on ? "ON " : "OFF"); }

void run_switch_monitor(std::span<const Switch> switches, std::uint16_t (*read_switches)()) {
    show_switch_screen(switches);
    do {
        show_switch_states(read_switches(), static_cast<int>(switches.size()));
        // The key is polled after the reading and this pause, so the states appear at least once
        // even if a key is already waiting.
        delay(200ms);
    } while (!poll_key());
}

}  // namespace common

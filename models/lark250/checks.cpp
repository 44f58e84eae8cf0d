// The checks in which the technician watches the camera: switches, shutter and barrel.
#include "models/common/checks.h"

#include "core/console.h"
#include "core/inspection_mode.h"
#include "models/common/prompts.h"
#include "models/lark250/commands.h"
#include "models/lark250/items.h"
#include "models/lark250/link.h"
#include "platform/numbers.h"

namespace lark250 {

using namespace common;
using namespace core;
using namespace platform;

namespace {

// The camera's RAM byte that holds the switch states. It is read after switch_scan_30 in each
// round of the monitor.
constexpr std::uint16_t switches_ram = 0x11;

// From row 4 down, on every other row. A set bit is a switch that is on.
constexpr struct {
    Text name;
    // Bit number within the switch byte. Table order sets the screen order, not the bit order:
    // rewind is shown last but has bit 5.
    int bit;
} switches[] = {{switch_name::pre_release, 1}, {switch_name::release, 2}, {switch_name::speed_light, 3},
                {switch_name::self, 4},        {switch_name::zoom_up, 6}, {switch_name::zoom_down, 7},
                {switch_name::rewind, 5}};

void lark250_show_switch_screen() {
    show_switch_screen_frame();
    // The row grows before each use, so the seven captions land on rows 4 to 16, clear of the text
    // on rows 20 and 22.
    for (int row = 2; const auto& entry : switches) show_switch_caption(1, row += 2, entry.name, 22);
    show_lines({
        {20, yellow, as_is("DO NOT TURN THE MAIN SWITCH ON.")},
        {22, white, as_is("CAN BE MONITORED THE ABOVE SWITCHES ONLY FOR THIS CAMERA.")},
    });
}

std::uint8_t lark250_read_switches() {
    const std::uint8_t byte = lark250_ram_read(switches_ram);
    if (settings.debug_mode) print_at(1, 18, white, format("data =%d: ", byte));
    return byte;
}

void lark250_show_switch_states(std::uint8_t byte) {
    // Walks the table with the same row steps as the captions, so each state lands beside its own
    // name. The two loops must change together.
    for (int row = 2; const auto& entry : switches) show_on_off(25, row += 2, (byte & bit(entry.bit)) != 0);
}

// The bulb stays open while wait_enter blocks. Opening it registers the close with on_ending, and
// the close at the end withdraws that again.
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

void release_and_tell() {
    lark250_release_shutter();
    show_screen({shutter_title, {7, yellow, as_is("SHUTTER IS RELEASED.")}});
    delay(1s);
}

void lark250_show_barrel_screen() {
    show_barrel_screen(5, 9);
    // Row 10 is where the marker falls for position 0, since it is printed at row 10 - position.
    print_at(1, 10, white, "RESET   ");
}

// Position 0 is the reset position, 1 to 5 are the zones.
void move_barrel(int position) {
    if (position == 0) {
        // Markers pile up as the barrel goes through the zones, so the return to position 0 wipes
        // them before the next round.
        for (int row = 5; row <= 15; ++row) blank_field(12, row, 21);
        barrel_reset();
        delay(1s);
    } else {
        position == 1 ? lark250_zoom_home() : lark250_zoom_to_zone(position);
    }
}

}  // namespace

void lark250_switch_monitor_item() {
    in_inspection_mode([] {
        lark250_zoom_home();
        lark250_show_switch_screen();
        while (!key_waiting()) {
            switch_scan_30();
            lark250_show_switch_states(lark250_read_switches());
            delay(200ms);
        }
    });
}

void lark250_shutter_item() {
    in_inspection_mode([] {
        lark250_zoom_home();
        run_shutter_check(
            {.show_menu = show_menu_with_caution, .bulb_cycle = lark250_bulb_cycle, .release = release_and_tell});
    });
}

void lark250_barrel_item() {
    in_inspection_mode([] {
        lark250_show_barrel_screen();
        // Runs 1, 2, 3, 4, 5, 0 and then 1 again. The marker climbs from row 9 to row 5, then
        // drops to row 10 for the reset.
        for (int position = 1;; position = (position + 1) % 6) {
            move_barrel(position);
            print_at(12, 10 - position, yellow, "<  ####   ");
            if (wait_enter_or_esc() == key_esc) return;
        }
    });
}

}  // namespace lark250

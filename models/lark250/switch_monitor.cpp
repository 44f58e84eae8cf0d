// The live display of the camera's switches.
#include "models/common/switch_monitor.h"

#include "core/console.h"
#include "core/inspection_mode.h"
#include "models/lark250/commands.h"
#include "models/lark250/items.h"
#include "models/lark250/link.h"
#include "platform/numbers.h"

namespace lark250 {

using namespace common;
using namespace core;
using namespace platform;

namespace {

constexpr std::uint16_t switches_ram = 0x11;

// From row 4 down, on every other row. A set bit is a switch that is on.
constexpr struct {
    Text name;
    // Tested against the byte from lark250_read_switches. Moving an entry in the table moves its
    // row but leaves its bit as it is.
    int bit;
} switches[] = {{switch_name::pre_release, 1}, {switch_name::release, 2}, {switch_name::speed_light, 3},
                {switch_name::self, 4},        {switch_name::zoom_up, 6}, {switch_name::zoom_down, 7},
                {switch_name::rewind, 5}};

void lark250_show_switch_screen() {
    show_switch_screen_frame();
    for (int row = 2; const auto& entry : switches) show_switch_caption(1, row += 2, entry.name, 22);
    show_lines({
        {20, yellow, as_is("DO NOT TURN THE MAIN SWITCH ON.")},
        {22, white, as_is("CAN BE MONITORED THE ABOVE SWITCHES ONLY FOR THIS CAMERA.")},
    });
}

std::uint8_t lark250_read_switches() {
    const std::uint8_t byte = lark250_ram_read(switches_ram);
    // Debug mode also prints the whole byte in decimal, so bits without a table entry can be
    // followed too.
    if (settings.debug_mode) print_at(1, 18, white, format("data =%d: ", byte));
    return byte;
}

void lark250_show_switch_states(std::uint8_t byte) {
    // Must keep the same start row and step as the caption loop: the first entry is on row 4 and
    // the seventh on row 16.
    for (int row = 2; const auto& entry : switches) show_on_off(25, row += 2, (byte & bit(entry.bit)) != 0);
}

}  // namespace

// Refreshes the states until a key is waiting. The scan has to precede the read in each round,
// because the read just fetches what lies in RAM. The 200 ms delay sets the pace of the display.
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

}  // namespace lark250

// The live display of the camera's switches.
#include "models/common/switch_monitor.h"

#include "core/console.h"
#include "core/inspection_mode.h"
#include "models/lark450/items.h"
#include "models/lark450/link.h"
#include "models/lark450/steps.h"

namespace lark450 {

using namespace common;
using namespace core;
using namespace platform;

namespace {

// Each byte has a column of the screen, with its bit 0 on row 4. A set bit is a switch that is on.
constexpr Text port_30_switches[] = {
    {"PRE-RELEASE SW", switch_name::pre_release.japanese},
    switch_name::speed_light,
    switch_name::zoom_up,
    switch_name::self,
    switch_name::zoom_down,
    switch_name::main,
    switch_name::back_door,
    switch_name::rewind,
};
// The position in the list is the bit number, so these five names cover bits 0 to 4. Bits 5 to 7
// appear only in the debug output.
constexpr Text port_32_switches[] = {
    as_is("DX-2 "), as_is("DX-3 "), as_is("DX-4 "), switch_name::release, {"LENS BARREL SW ", "鏡筒 SW "}};

struct SwitchBytes {
    std::uint8_t port_30;
    std::uint8_t port_32;
};

void lark450_show_switch_screen() {
    show_switch_screen_frame();
    // The row is raised before it is used: captions start on row 4 and the eighth stands on row
    // 18. This must agree with the 4 + 2 * i of lark450_show_switch_states.
    for (int row = 2; const Text& name : port_30_switches) show_switch_caption(1, row += 2, name, 17);
    for (int row = 2; const Text& name : port_32_switches) show_switch_caption(35, row += 2, name, 17);
}

// The ports are read one after the other, so the pair is not a snapshot of a single moment.
SwitchBytes lark450_read_switches() {
    const SwitchBytes bytes{.port_30 = lark450_ram_read(0x30), .port_32 = lark450_ram_read(0x32)};
    if (settings.debug_mode)
        print_at(1, 20, white, format("swict READ port_30=%3x(H) port_32=%3x(H) ", bytes.port_30, bytes.port_32));
    return bytes;
}

void lark450_show_switch_states(SwitchBytes bytes) {
    const auto [port_30, port_32] = bytes;
    // With port_30 = 0x09, bits 0 and 3 are set, so the first and fourth names show as on, in rows
    // 4 and 10.
    for (int i = 0; i < std::ssize(port_30_switches); ++i) show_on_off(19, 4 + 2 * i, (port_30 & bit(i)) != 0);
    for (int i = 0; i < std::ssize(port_32_switches); ++i) show_on_off(54, 4 + 2 * i, (port_32 & bit(i)) != 0);
    if (settings.debug_mode) {
        print_at(1, 2, white, format("port_30=%3x(H) port_32=%3x(H) ", port_30, port_32));
        // The shift binds tighter than the &, so this prints bit i as 0 or 1.
        for (int i = 0; i < 8; ++i)
            print_at(30, i + 1, white, format("port_30_b=%3d port_32_b=%3d", port_30 >> i & 1, port_32 >> i & 1));
    }
}

}  // namespace

void lark450_switch_monitor_item() {
    in_inspection_mode([] {
        let_settle();
        prepare_and_extend_lens();
        lark450_show_switch_screen();
        // The states are shown at least once, and the loop then repeats until a key is pressed.
        // The lens goes home only after that.
        do lark450_show_switch_states(lark450_read_switches());
        while (!poll_key());
        home_with_pauses();
    });
}

}  // namespace lark450

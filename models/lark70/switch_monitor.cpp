// The live display of the camera's switches.
#include "models/common/switch_monitor.h"

#include "core/console.h"
#include "core/inspection_mode.h"
#include "models/lark70/commands.h"
#include "models/lark70/items.h"
#include "models/lark70/link.h"

namespace lark70 {

using namespace common;
using namespace core;
using namespace platform;

namespace {

enum Source { ram_30, ram_32 };

// In the order of the screen and of the switch word's bits.
constexpr Switch switches[] = {
    {switch_name::pre_release, ram_30, 0},
    {switch_name::release, ram_30, 1},
    {switch_name::zoom_up, ram_30, 2},
    {switch_name::zoom_down, ram_30, 3},
    {switch_name::rewind, ram_30, 4},
    {{"SB MODE SW ", "SB モード SW "}, ram_30, 5},
    {{"SELF MODE SW ", "セルフモード SW "}, ram_32, 3},
    {{"MACRO SW ", "マクロ SW "}, ram_32, 1},
    {switch_name::back_door, ram_30, 6},
    {switch_name::main, ram_30, 7},
};

// In this camera's RAM a set bit is a switch that is on.
std::uint16_t lark70_read_switches() {
    std::uint8_t sources[2]{};
    for (const Source source : {ram_30, ram_32}) {
        sources[source] = lark70_ram_read(source == ram_30 ? 0x30 : 0x32);
        delay(1ms);
    }
    const std::uint16_t word = switch_word(switches, sources) ^ ((1 << std::size(switches)) - 1);
    if (settings.debug_mode)
        print_at(1, 20, white, format("%x : %x \nsw_stat = %x", sources[ram_30], sources[ram_32], word));
    return word;
}

}  // namespace

void lark70_switch_monitor_item() {
    in_inspection_mode([] {
        zoom_initialise();
        lark70_ram_write(0x36, lark70_ram_read(0x36) & ~bit(3));
        run_switch_monitor(switches, lark70_read_switches);
    });
}

}  // namespace lark70

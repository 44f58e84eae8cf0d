// The live display of the camera's switches.
#include "models/common/switch_monitor.h"

#include "models/lark300/address_map.h"
#include "models/lark300/camera_commands.h"
#include "models/lark300/items.h"

namespace lark300 {

using namespace common;
using namespace core;
using namespace platform;

namespace {

// The key matrix lies at the same addresses in every CPU version.
constexpr std::uint16_t scan_select_ram = 0x0E;
constexpr std::uint16_t scan_lines_ram = 0x00;
// This cell is read directly, without a select.
constexpr std::uint16_t other_switches_ram = 0x02;

// Each value is an index into the sources array of read_switches.
enum Source { first_scan, second_scan, other_switches };

// In the order of the screen and of the switch word's bits.
constexpr Switch switches[] = {
    {switch_name::pre_release, first_scan, 1},
    {switch_name::release, other_switches, 7},
    {switch_name::main, other_switches, 0},
    {{"MODE SW ", "モード SW "}, first_scan, 2},
    {switch_name::speed_light, first_scan, 3},
    {{"MODE/SEL SW ", "モード/セレクト SW "}, first_scan, 4},
    {{"ADJUST SW ", "アジャスト SW "}, second_scan, 4},
    {switch_name::rewind, first_scan, 5},
    {{"PANORAMA SW ", "パノラマ SW "}, first_scan, 6},
    {switch_name::back_door, other_switches, 3},
    {{"POP-UP SW ", "ポップアップ SW "}, first_scan, 7},
    {switch_name::zoom_up, second_scan, 3},
    {switch_name::zoom_down, second_scan, 2},
};

// The value is taken before the pause, which keeps the following access a millisecond away.
std::uint8_t read_settled(std::uint16_t address) {
    const std::uint8_t value = ram_read(address);
    delay(1ms);
    return value;
}

// Both scans share one cell for their lines, so the select has to be written, and given time,
// before each read.
std::uint8_t scan(int select) {
    ram_write(scan_select_ram, select);
    delay(1ms);
    return read_settled(scan_lines_ram);
}

// Bits 0 to 5 of the select cell are not the scan's own and go back unchanged, while bit 7 selects
// the first scan and bit 6 the second. With 0x12 in the cell the selects are 0x92 and 0x52. The
// list is evaluated in order, so the scans never overlap.
std::uint16_t read_switches() {
    const int other_bits = ram_read(scan_select_ram) & 0x3F;
    const std::uint8_t sources[] = {scan(other_bits | 0x80), scan(other_bits | 0x40), read_settled(other_switches_ram)};
    return switch_word(switches, sources);
}

}  // namespace

// read_switches is passed as a function so that the monitor can take a fresh reading for each
// update.
void switch_monitor_item() {
    in_inspection_mode([] { run_switch_monitor(switches, read_switches); });
}

}  // namespace lark300

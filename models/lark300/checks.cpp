// The checks in which the technician watches the camera: barrel, shutter and switches.
#include "models/common/checks.h"

#include "core/console.h"
#include "models/lark300/address_map.h"
#include "models/lark300/camera_commands.h"
#include "models/lark300/items.h"

namespace lark300 {

using namespace common;
using namespace core;
using namespace platform;

namespace {

// The camera takes no byte while the bulb is open, so no command or memory access can go between
// the open and the close.
void bulb_cycle() {
    show_bulb_open();
    bulb_open(0, 1);
    wait_enter();
    bulb_close();
}

// The level goes to RAM as data, while the mode travels with the release command itself. Both
// cells are written before the photometry, whose overall reading then sets the release. For
// release_with_flash that means level 24 in RAM and mode 3 in the call.
void metered_release(ReleaseKind kind) {
    show_measuring_release();
    ram_write(addresses().shutter_check_ram, 0);
    ram_write(addresses().release_level_ram, kind.level);
    release_shutter(measure_photometry().overall, 0, kind.mode);
}

void show_condenser_charging() {
    show_screen(
        {shutter_title, {7, yellow, {"MAIN CONDENSER IS CHARGING UP NOW.", "メインコンデンサーを充電しています。"}}});
}

// The charging message goes up before flash_release, because that call returns only when the flash
// is charged and the screen would otherwise still show the release.
void flash_and_charge() {
    metered_release(release_with_flash);
    delay(500ms);
    show_condenser_charging();
    flash_release();
}

// The key matrix lies at the same addresses in every CPU version.
constexpr std::uint16_t scan_select_ram = 0x0E;
// What this cell holds depends on the select bits last written to scan_select_ram.
constexpr std::uint16_t scan_lines_ram = 0x00;
constexpr std::uint16_t other_switches_ram = 0x02;

// The values number the bytes in the order in which read_switches lists them, so the two must
// change together.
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

// The pause follows the read, so it spaces out the next access and has no effect on the value
// returned.
std::uint8_t read_settled(std::uint16_t address) {
    const std::uint8_t value = ram_read(address);
    delay(1ms);
    return value;
}

// The select must be written first, and the lines get a millisecond to follow it before they are
// read.
std::uint8_t scan(int select) {
    ram_write(scan_select_ram, select);
    delay(1ms);
    return read_settled(scan_lines_ram);
}

// The low six bits of the select cell are carried over and the top two are replaced: a cell of
// 0xC5 gives 0x05, then selects of 0x85 and 0x45. The braces run the scans from left to right, and
// the cell is left with the second select, which the mask drops on the next round.
std::uint16_t read_switches() {
    const int other_bits = ram_read(scan_select_ram) & 0x3F;
    const std::uint8_t sources[] = {scan(other_bits | 0x80), scan(other_bits | 0x40), read_settled(other_switches_ram)};
    return switch_word(switches, sources);
}

}  // namespace

void barrel_item() {
    with_address_map([] { run_barrel_check(zoom_home, zoom_to_zone_up); });
}

// The steps run inside with_address_map because metered_release takes its RAM cells from
// addresses().
void shutter_item() {
    with_address_map([] {
        run_shutter_check({.show_menu = [] { show_shutter_menu(true); },
                           .bulb_cycle = bulb_cycle,
                           .release = [] { metered_release(normal_release); },
                           .release_with_flash = flash_and_charge});
    });
}

// Inspection mode is enough here, as the cells of the key matrix are constants and do not come
// from the address map.
void switch_monitor_item() {
    in_inspection_mode([] { run_switch_monitor(switches, read_switches); });
}

}  // namespace lark300

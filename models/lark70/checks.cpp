// The checks in which the technician watches the camera: barrel, shutter and switches.
#include "models/common/checks.h"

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

// The shared menu is drawn first, and the caution about recharging is then added on rows 12 to 18.
void lark70_show_shutter_menu() {
    show_shutter_menu(true);
    show_lines({
        {12,
         yellow,
         {"CAUTION: ONCE FLASH IS MODE, THE SPEED LIGHT IS NOT CHARGED ANY MORE.",
          "注　意： 一度発光させると、スピードライトは充電されません。"}},
        {14,
         yellow,
         {"         FOR RE-CHARGING, HAVE THE CAMERA ONCE ESCAPE FROM THE",
          "         再充電するには、カメラを一度通信モードから退避させ、"}},
        {15,
         yellow,
         {"         COMMUNICATION MODE AND THEN TURN ON THE MAIN SWITCH.", "         メインＳＷをＯＮにして下さい。"}},
        {17,
         yellow,
         {"         AFTER THE GREEN LED STOPS BLINKING, IT MEANS THAT THE SPEED",
          "         緑色ＬＥＤの点滅が止まれば、スピードライトの"}},
        {18, yellow, {"         LIGHT IS ENOUGH CHARGED.", "         充電は完了です。"}},
    });
}

// The shutter stays open until Enter is pressed; opening and closing belong together in this one
// callback.
void lark70_bulb_cycle() {
    show_bulb_open();
    lark70_bulb_open();
    wait_enter();
    lark70_bulb_close();
}

// Measures immediately before the release, and lets kind turn the brightness into the full set of
// parameters. A brightness of 50 gives exposure 90 with either plain_release or flash_release; the
// latter also sets the flash value and flag.
void metered_release(Release (*kind)(int brightness)) {
    show_measuring_release();
    lark70_release_shutter(kind(lark70_measure_photometry()));
}

// Adds half a second after the flash before control returns to the menu.
void release_with_flash() {
    metered_release(flash_release);
    delay(500ms);
}

// The enumerators serve as indexes into the two-byte array in lark70_read_switches, so they must
// stay 0 and 1.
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
        // Each byte lands in the slot named by its source, which is where the table's entries
        // refer to it.
        sources[source] = lark70_ram_read(source == ram_30 ? 0x30 : 0x32);
        delay(1ms);
    }
    // With ten switches the mask is (1 << 10) - 1 = 0x3FF. The XOR inverts those ten bits and
    // leaves the higher ones alone, so the table's length also sets the width of the mask.
    const std::uint16_t word = switch_word(switches, sources) ^ ((1 << std::size(switches)) - 1);
    if (settings.debug_mode)
        print_at(1, 20, white, format("%x : %x \nsw_stat = %x", sources[ram_30], sources[ram_32], word));
    return word;
}

}  // namespace

void barrel_item() {
    in_inspection_mode([] {
        run_barrel_check(lark70_zoom_home,
                         [](int zone) { zone == 1 ? zoom_initialise() : lark70_zoom_to_zone_up(zone); });
    });
}

// The zoom leaves home before the menu appears. Both releases meter the light first; the bulb
// cycle uses fixed values instead.
void lark70_shutter_item() {
    in_inspection_mode([] {
        zoom_initialise();
        run_shutter_check({.show_menu = lark70_show_shutter_menu,
                           .bulb_cycle = lark70_bulb_cycle,
                           .release = [] { metered_release(plain_release); },
                           .release_with_flash = release_with_flash});
    });
}

void lark70_switch_monitor_item() {
    in_inspection_mode([] {
        zoom_initialise();
        // Clears bit 3 of this cell and writes the other bits back as they were: 0xFF becomes
        // 0xF7. This is done once, before the monitor starts reading.
        lark70_ram_write(0x36, lark70_ram_read(0x36) & ~bit(3));
        run_switch_monitor(switches, lark70_read_switches);
    });
}

}  // namespace lark70

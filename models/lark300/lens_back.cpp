// Lens back: each of the six zoom zones has a word in EEPROM and RAM that moves its focus.
#include "models/lark300/lens_back.h"

#include <utility>

#include "core/console.h"
#include "models/common/lens_back.h"
#include "models/common/prompts.h"
#include "models/lark300/address_map.h"
#include "models/lark300/camera_commands.h"
#include "models/lark300/items.h"
#include "platform/numbers.h"

namespace lark300 {

using namespace common;
using namespace core;
using namespace platform;

namespace {

// The window and the standard are in micrometres, like the measured value, since their difference
// is divided by the coefficient.
struct ZoneStandard {
    ZoneWindow window;
    std::int16_t standard;
    float coefficient;  // micrometres per step of the word
    std::uint16_t default_word;
};

// Indexed from 0 at the wide end, in the same order as the words in EEPROM and RAM.
constexpr int zones = 6;
constexpr ZoneStandard zone_standards[zones] = {
    {{-245, 275}, 15, 19.7F, 146},   // wide end
    {{-350, 390}, 20, 27.8F, 197},   //
    {{-395, 445}, 25, 40.4F, 192},   //
    {{-445, 475}, 15, 51.6F, 200},   //
    {{-460, 460}, 0, 63.8F, 210},    //
    {{-565, 435}, -65, 70.1F, 226},  // tele end
};
// It lies outside every window in the table, the widest of which ends at 475, so it cannot be
// mistaken for a reading within the standard.
constexpr std::int16_t not_measurable = 9999;

// The direction of the next move is worked out from this, so it has to be updated whenever the
// lens is moved to a zone or home.
int current_zone;  // 0 is home

// Both tests see the old zone, because it is updated last. From 4 to 2 the lens goes down, and
// when the target is the current zone no command is sent.
void zoom_to_zone(int target) {
    if (target > current_zone) zoom_to_zone_up(target);
    if (target < current_zone) zoom_to_zone_down(target);
    current_zone = target;
}

void open_at(int zone) {
    const auto home = [] {
        zoom_home();
        current_zone = 0;
    };
    // Homing goes through the lambda so that current_zone returns to 0 with the lens, and a
    // zoom_to_zone after it starts from the right place.
    approach_zone(zone, home, zoom_to_zone);
    bulb_open(0, zone);
}

void prompt_ffd_value() {
    prompt_pedestal_value();
    show_lines(
        {{22, white, {"INPUT 9999 IF THE MEASUREMENT IS INABILITY.", "測定できない時は 9999 を入力して下さい。"}},
         lens_back_text::interruption});
}

std::array<std::uint16_t, zones> lens_back_read_zones() {
    std::array<std::uint16_t, zones> words{};
    for (int index = 0; index < zones; ++index)
        words[index] = eeprom_read_word(addresses().zone_eeprom_base + 2 * index);
    return words;
}

// The high byte goes into the even cell and the low byte after it, in RAM and EEPROM alike, so
// that the two copies agree. Word 192 for index 2 puts 0x00 into cell 4 and 0xC0 into cell 5.
void lens_back_write_zone(int index, std::uint16_t word) {
    for (int cell = 2 * index; const std::uint8_t byte : {high_byte(word), low_byte(word)}) {
        ram_write(addresses().zone_ram_base + cell, byte);
        eeprom_write(addresses().zone_eeprom_base + cell, byte);
        ++cell;
    }
}

// The correction is added to the word now in EEPROM, so measuring a zone again refines the result
// of the time before.
bool adjust_zone(int index, std::int16_t measured) {
    const std::uint16_t old_word = lens_back_read_zones()[index];
    const auto [steps, new_word] = lens_back_new_value(index, old_word, measured);
    if (settings.debug_mode) {
        print_at(40, 20, white,
                 format("old_ep=%d: new_ep=%d: calc=%f: ffd_data=%d  ", old_word, new_word, steps, measured));
        wait_enter();
    }
    // The new word is still an int here, so a sum below 0 or above 65535 is caught before it is
    // narrowed. In that case neither RAM nor EEPROM is written.
    std::in_range<std::uint16_t>(new_word) ? lens_back_write_zone(index, new_word) : show_adjust_impossible();
    return true;
}

// The shared loop does the asking and the order of the zones, and calls back for everything that
// touches this camera. The windows are copied out of the table because it takes them without the
// other columns.
void lens_back_measure_loop() {
    std::array<ZoneWindow, zones> windows{};
    for (int index = 0; index < zones; ++index) windows[index] = zone_standards[index].window;
    show_zone_standards(windows, 2);
    current_zone = 1;
    measure_zones({.windows = windows,
                   .open_at = open_at,
                   .close = bulb_close,
                   .abandon = zoom_home,
                   .input = [] { return lens_back_input(prompt_ffd_value); },
                   .adjust = adjust_zone});
}

Outcome show_lens_back_preparation() {
    show_screen({lens_back_text::title});
    show_preparation_text({"    FOCUS ON 0 GRADUATIONS ( 0.0mm ).", "    0 目盛 ( 0.0mm ) に合わせて下さい。"});
    return ask_next_step();
}

}  // namespace

// At index 0, a measured 100 against the standard of 15 gives 85 / 19.7 = 4.3 steps, so a word of
// 146 becomes 150. For 9999 the old word plays no part. The smallest coefficient, 19.7, keeps the
// steps of any 16-bit measurement below 1700, so they fit the narrower type.
ZoneCorrection lens_back_new_value(int index, std::uint16_t old_word, std::int16_t measured) {
    const ZoneStandard& zone = zone_standards[index];
    if (measured == not_measurable) return {0, zone.default_word};
    const float steps = static_cast<float>(measured - zone.standard) / zone.coefficient;
    return {steps, old_word + truncated<std::int16_t>(steps).value()};
}

void lens_back_item() {
    if (show_lens_back_preparation() == done) with_address_map(lens_back_measure_loop);
}

}  // namespace lark300

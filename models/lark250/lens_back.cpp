// Lens back: each of the five barrel zones has a byte in EEPROM and RAM, after the first lens group is set by hand.
#include "models/common/lens_back.h"

#include "core/console.h"
#include "core/inspection_mode.h"
#include "core/number_input.h"
#include "core/screens.h"
#include "models/common/prompts.h"
#include "models/common/typed_line.h"
#include "models/lark250/commands.h"
#include "models/lark250/items.h"
#include "models/lark250/link.h"
#include "models/lark250/stored_values.h"

namespace lark250 {

using namespace common;
using namespace core;
using namespace platform;

namespace {

constexpr int zones = 5;
// Accepted readings per zone in micrometres, as lowest and highest value.
constexpr ZoneWindow zone_limits[zones] = {{-300, 300}, {-300, 300}, {-300, 300}, {-300, 300}, {-300, 300}};
// Steps of the byte per micrometre. Every zone aims at a reading of 0.
constexpr double zone_coefficients[zones] = {0.070521, 0.04618, 0.032531, 0.023204, 0.017972};
// Zones 1 to 5 occupy EEPROM addresses 57 to 61 and, in the same order, RAM addresses 0xB9 to
// 0xBD.
constexpr std::uint16_t first_zone_eeprom = 57;
constexpr std::uint16_t first_zone_ram = 0xB9;

constexpr Line unit_line{2, yellow,
                         as_is("                                                     ( UNIT : micro meter. )")};

// Runs before the connection is opened, so leaving here ends the item without any exchange with
// the camera.
Outcome lark250_show_lens_back_preparation() {
    show_screen({
        lens_back_text::title,
        {3, yellow, lens_back_text::preparation},
        {5, yellow, lens_back_text::turn_collimator},
        {7, yellow, as_is("    FOCUS ON MINUS 24 GRADUATIONS (-2.4mm).")},
        {9, yellow, as_is("2). SET UP THE F.F.D. ADJUSTMENT PEDESTAL (T40588) AT 0 GRADUATION.")},
        {11, yellow, lens_back_text::see_tool_manual},
        motor_runs_line,
        motor_caution_line,
    });
    return ask_next_step();
}

Key ask_first_group_replaced() {
    show_screen({
        lens_back_text::title,
        {8, yellow, as_is("IS 1st LENS GROUP REPLACED ?")},
        {20, cyan, as_is("1. REPLACED.     (1st LENS GROUP POSITION ADJUSTMENT -> LENS BACK ADJUSTMENT)")},
        {22, cyan, as_is("2. NOT REPLACED. (LENS BACK INSPECTION & ADJUSTMENT)")},
        escape_line(),
    });
    return ask_choice_2_or_esc();
}

// Shown while the bulb is open. Both keys it accepts lead to the bulb being closed; Space then
// brings the second prompt, while Esc skips it.
Key show_first_group_prompt() {
    clear_prompt_area();
    show_lines({
        {16, white, lens_back_text::turn_spindle},
        {18, white, lens_back_text::read_scale},
        {20, white, as_is("WHEN OUT OF STANDARD, ADJUST 1st LENS GROUP AFTER CLOSING BULB.")},
        {22, cyan, as_is("HIT SPACE KEY TO CANCEL BULB MODE.      ")},
        escape_line(),
    });
    return wait_esc_or_space();
}

Key ask_check_group_again() {
    clear_prompt_area();
    show_lines({{22, cyan, as_is("HIT SPACE KEY TO RESET LENS BARREL.     ")}, next_step_line(24)});
    return wait_enter_or_space();
}

// Checks the first group at zone 5 in rounds: zoom, open the bulb, let the technician read the
// scale, close, reset. The bulb is closed and the barrel reset before the key is judged, so
// leaving by Esc also passes through both.
Outcome first_group_adjust() {
    show_screen({
        {1, green, as_is("1st LENS GROUP POSITION ADJUSTMENT.")},
        unit_line,
        {4, yellow, as_is("                          [STANDARD VALUE]")},
    });
    show_zone_window(6, zones - 1, zones, zone_limits[zones - 1]);
    for (;;) {
        lark250_zoom_home();
        lark250_zoom_to_zone(zones);
        // Gives the barrel a second to move before the shutter opens.
        delay(1s);
        lark250_bulb_open(1);
        Key key = show_first_group_prompt();
        lark250_bulb_close();
        // From here the key is the answer to the second prompt: Space starts another round, Enter
        // ends the loop.
        if (key == key_space) key = ask_check_group_again();
        barrel_reset();
        delay(1s);
        if (key != key_space) return outcome_of(key);
    }
}

// Esc is no answer here.
std::optional<std::int16_t> lark250_lens_back_input() {
    prompt_pedestal_value();
    for (;;) {
        open_bracketed_field(65, 21);
        const auto typed = input_signed(6);
        // A missing value or one outside pedestal_range opens the field again, so the result holds
        // a value whenever this returns.
        if (typed && pedestal_range.holds(typed->whole())) return typed->whole();
    }
}

std::array<std::uint8_t, zones> lark250_lens_back_read_zones() {
    std::array<std::uint8_t, zones> stored{};
    for (int index = 0; index < zones; ++index) stored[index] = lark250_eeprom_read(first_zone_eeprom + index);
    return stored;
}

// Adds the correction for the measured error to the stored offset and encodes the sum again. For
// the first zone, a stored 130 means -3 and a reading of 100 gives 7.05, cut to 7, so the new byte
// is 4. The result is empty when the sum falls outside -128 to 127.
std::optional<std::uint8_t> lark250_lens_back_new_value(int index, std::uint8_t stored, std::int16_t measured) {
    const int cal_edge = truncated<std::int16_t>(measured * zone_coefficients[index]).value();
    const int value = from_offset_sign(stored) + cal_edge;
    if (settings.debug_mode) {
        // old_ep is the encoded byte, while new_ep is the signed sum before encoding, so the two
        // differ in form for negative offsets.
        print_at(25, 20, white,
                 format("old_ep  =%d: new_ep  =%d: cal_edge=%d: ffd_data=%d  ", stored, value, cal_edge, measured));
        wait_any_key();
    }
    return offset_sign(value);
}

// Writes EEPROM and RAM together so that both copies agree after an adjustment.
void lark250_lens_back_write_zone(int index, std::uint8_t stored) {
    lark250_eeprom_write(first_zone_eeprom + index, stored);
    lark250_ram_write(first_zone_ram + index, stored);
}

bool adjust_zone(int index, std::int16_t measured) {
    // The byte is read afresh for each adjustment, so a second correction of the same zone builds
    // on the first. Without a new value nothing is written and the technician is told.
    const auto stored = lark250_lens_back_new_value(index, lark250_lens_back_read_zones()[index], measured);
    stored ? lark250_lens_back_write_zone(index, *stored) : show_adjust_impossible();
    return true;
}

// For zone 1 the second zoom sends no command if the camera already reports that zone.
void open_at(int zone) {
    lark250_zoom_home();
    lark250_zoom_to_zone(zone);
    lark250_bulb_open(1);
}

// Undoes open_at in reverse order: the shutter closes before the barrel moves.
void close_and_reset() {
    lark250_bulb_close();
    barrel_reset();
}

void lark250_lens_back_measure_loop() {
    show_zone_standards(zone_limits, 4);
    show_lines({unit_line});
    measure_zones({.windows = zone_limits,
                   .open_at = open_at,
                   .close = close_and_reset,
                   .input = lark250_lens_back_input,
                   .adjust = adjust_zone});
}

}  // namespace

void lark250_lens_back_item() {
    if (lark250_show_lens_back_preparation() == escaped) return;
    in_inspection_mode([] {
        const Key answer = ask_first_group_replaced();
        // Answer 2 goes straight to the measuring loop. Answer 1 must first get through the group
        // adjustment, and leaving that ends the whole item.
        if (answer == key_esc || (answer == '1' && first_group_adjust() == escaped)) return;
        lark250_lens_back_measure_loop();
    });
}

}  // namespace lark250

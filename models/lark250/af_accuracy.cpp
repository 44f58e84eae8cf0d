// AF accuracy at two charts. The camera sets its near end itself; the program steps `afadj1` for the middle.
#include "core/console.h"
#include "core/inspection_mode.h"
#include "core/screens.h"
#include "models/common/prompts.h"
#include "models/lark250/commands.h"
#include "models/lark250/items.h"
#include "models/lark250/link.h"
#include "models/lark250/stored_values.h"
#include "platform/numbers.h"

namespace lark250 {

using namespace common;
using namespace core;
using namespace platform;

namespace {

constexpr int near_chart = 0;
constexpr int middle_chart = 1;
// Each entry pairs the chart distance with the window for the mean AF step, by which the
// inspection judges. The adjustment judges by the mean AF code instead, against the two ranges
// below.
constexpr AfStandard af_standards[] = {{721.0F, {39, 40}}, {2900.0F, {7, 9}}};
constexpr Range<int> near_codes{159, 161};
constexpr Range<int> middle_codes{100, 101};
constexpr std::uint16_t afadj1_eeprom = 4;

void lark250_show_af_chart_screen(AfMode mode) {
    show_af_step_chart(as_is(mode == AfMode::inspection ? "AF ACCURACY INSPECTION" : "AF ACCURACY ADJUSTMENT"), mode);
}

void announce_chart(int index) {
    lark250_show_chart_distance(af_standards[index]);
    beep(1);
}

Outcome lark250_ask_execute() {
    clear_rows(19, 24);
    return ask_execute();
}

Key ask_af_next_adjust_recheck() {
    clear_rows(19, 24);
    show_lines({
        {20, cyan, as_is("1. MOVE TO NEXT STEP. (IN STANDARD. )")},
        {22, cyan, as_is("2. ADJUSTMENT. (OUT OF STANDARD.)")},
        {24, cyan, as_is("3. RECHECK THE SAME STEP.           PUSH ESCAPE KEY TO RETURN TO MENU.     ")},
    });
    const Key key = ask_choice_3_or_esc();
    clear_rows(20, 24);
    return key;
}

void show_af_adjusting() {
    clear_rows(19, 24);
    print_at(1, 20, yellow, adjusting_banner.text);
}

// Gives `escaped` after the technician's Esc, so that a caller can return it directly and end the
// item.
Outcome show_af_adjust_failed() {
    show_screen({{6, red, could_not_adjust},
                 {10, red, as_is("PLEASE CHECK DISTANCE.")},
                 {14, red, as_is("AF BOARD MAY BE NO GOOD.")}});
    ask_esc();
    return escaped;
}

void show_debug(AfReading last, AfReading mean) {
    print_at(20, 13, white, format("AF STEP : REAL = %4d   AVE = %4d", last.step, mean.step));
    print_at(20, 14, white, format("AF CODE : REAL = %4X   AVE = %4X", last.count, mean.count));
}

// True if the technician asks for the adjustment.
bool inspect() {
    // The index moves on only for answer 1, so answer 3 repeats the same chart. The verdict on the
    // screen decides nothing: it is the technician's answer that leads to the adjustment. Answer 1
    // at the middle chart ends the loop with no adjustment asked for.
    for (int index = near_chart; index <= middle_chart;) {
        announce_chart(index);
        lark250_show_af_window(index, af_standards[index]);
        if (lark250_ask_execute() == escaped) return false;
        const AfReading mean = measure_af_series(index, AfMode::inspection, lark250_measure_af, show_debug);
        lark250_show_good_no_good(index, mean.step, af_standards[index]);

        const Key answer = ask_af_next_adjust_recheck();
        if (answer == '2' || answer == key_esc) return answer == '2';
        if (answer == '1') ++index;
    }
    return false;
}

// Puts the AF cells to fixed starting values, among them 0 for `afadj1` at address 4. It runs
// before each attempt at the near chart, so no attempt builds on the one before, and a middle
// setting made earlier is lost.
void af_adjust_init() {
    constexpr std::uint8_t cells[][2] = {{3, 0}, {4, 0}, {5, 0}, {6, 0xFF}, {14, 0xFF}, {36, 0xA0}, {45, 0xA8}};
    for (const auto& [address, value] : cells) lark250_eeprom_write(address, value);
}

// Cell 14 is derived from cell 3: if that holds 0x05, 0x61 - 0x05 = 0x5C is written. Until then
// cell 14 keeps the 0xFF from `af_adjust_init`, so this has to come after the near setting.
void af_finish_adjustment() { lark250_eeprom_write(14, low_byte(0x61 - lark250_eeprom_read(3))); }

// False if the step would leave -10 to +10.
bool af_step_afadj1(int code) {
    const std::uint8_t afadj1 = lark250_eeprom_read(afadj1_eeprom);
    if (settings.debug_mode) {
        print_at(20, 10, white, format(" afadj1 = %d  [ %x(H) ]        ", afadj1, afadj1));
        wait_any_key();
    }
    // Called only for a code outside 100 to 101, so whatever is not above the range is below it:
    // 103 steps up, 98 steps down.
    const auto stepped = code > middle_codes.high ? step_sign_magnitude_up(afadj1) : step_sign_magnitude_down(afadj1);
    // At the end of the range there is no stepped value. The cell then keeps its last one, and the
    // false result makes `adjust_middle` give up.
    if (stepped) lark250_eeprom_write(afadj1_eeprom, *stepped);
    return stepped.has_value();
}

// The mean AF code of five shots at that chart.
int afcode_data(int index, int tries) {
    // At the near chart the camera's own setting command goes out before each shot, so the series
    // sets and measures in turn. The middle chart is only measured.
    const auto shoot_near = [] {
        af_near_step_23();
        return lark250_measure_af();
    };
    show_af_adjusting();
    const int code =
        measure_af_series(index, AfMode::adjustment, index == near_chart ? shoot_near : lark250_measure_af, show_debug)
            .count;
    if (settings.debug_mode)
        print_at(20, 15 + index, white,
                 format("%s 回数=%d afcode_data[%d]=%d(D) %x(H)   ", index == near_chart ? "近距離調整" : "中距離調整",
                        tries, index, code, code));
    return code;
}

// Has to finish before `adjust_middle`, since each attempt here resets `afadj1`, which the middle
// chart then steps.
Outcome adjust_near() {
    announce_chart(near_chart);
    if (lark250_ask_execute() == escaped) return escaped;
    for (int tries = 0;; announce_chart(near_chart)) {
        af_adjust_init();
        if (near_codes.holds(afcode_data(near_chart, tries))) return done;
        // The fifth miss is the last: `tries` becomes 5 and the failure screen follows.
        if (++tries > 4) return show_af_adjust_failed();
    }
}

// Measures first and steps `afadj1` by one after each miss, without resetting the cells, so the
// steps add up from the value the near setting left.
Outcome adjust_middle() {
    announce_chart(middle_chart);
    if (lark250_ask_execute() == escaped) return escaped;
    for (int tries = 0;; announce_chart(middle_chart)) {
        const int code = afcode_data(middle_chart, tries);
        if (middle_codes.holds(code)) break;
        // The count is tested before the step, so the 22nd miss ends the loop without changing
        // `afadj1` again. At most 21 steps are made, as many as there are values from -10 to +10.
        if (++tries > 21 || !af_step_afadj1(code)) return show_af_adjust_failed();
    }
    // Reached only with the middle code in its range; a failure or Esc returns earlier and leaves
    // cell 14 as it is.
    af_finish_adjustment();
    return done;
}

// True if a capture in the other mode is to follow.
bool lark250_af_capture(AfMode mode) {
    lark250_show_af_chart_screen(mode);
    // A completed adjustment gives true, so that an inspection follows to confirm it. Esc or a
    // failure at the near chart keeps the middle one from starting.
    return mode == AfMode::inspection ? inspect() : adjust_near() == done && adjust_middle() == done;
}

}  // namespace

void lark250_af_item_loop(AfMode mode) {
    // The mode is captured by reference because the loop flips it: an inspection answered with 2
    // leads to an adjustment, and a completed adjustment leads back to an inspection. Inspection
    // mode is entered once around all these turns.
    in_inspection_mode([&mode] {
        while (lark250_af_capture(mode)) mode = mode == AfMode::inspection ? AfMode::adjustment : AfMode::inspection;
    });
}

}  // namespace lark250

/*
 * Brings two photometry readings to four targets, one for each brightness level, and keeps the
 * result in camera bytes that stand in both EEPROM and RAM. `adjust_all_levels` saves the EEPROM
 * bytes, writes the two reference bytes and walks `levels` in order. Each level prompts for its
 * brightness, waits for it to settle and calls its `reach` function, which either commands the
 * camera to set itself or steps one byte and measures again. A failed level puts the saved EEPROM
 * bytes back and shows the failure screen.
 */
#include "models/lark250/ae_adjustment.h"

#include <algorithm>
#include <cstdlib>

#include "core/console.h"
#include "core/screens.h"
#include "models/common/ae_screens.h"
#include "models/common/prompts.h"
#include "models/lark250/commands.h"
#include "models/lark250/link.h"
#include "models/lark250/stored_values.h"

namespace lark250 {

using namespace common;
using namespace core;
using namespace platform;

namespace {

// The targets at LV15, LV9, LV12 and LV6.
constexpr struct {
    // `data_a` and `data_c` are compared with `lvstp1_data`, `data_b` and `data_d` with
    // `lvstp2_data`.
    std::int16_t data_a, data_b, data_c, data_d;
} ev_shift[] = {
    {0, 0, 0, 0},      {17, 29, 56, 91},  {19, 32, 61, 101}, {21, 35, 68, 111},  {23, 39, 74, 121},
    {26, 42, 81, 134}, {28, 47, 90, 147}, {31, 52, 99, 161}, {34, 57, 109, 178}, {38, 63, 119, 196},
};
// Row 5, counted from 0, gives the targets 26, 42, 81 and 134. Changing it moves all four levels
// together.
constexpr int SHIFT_level = 5;
constexpr auto targets = ev_shift[SHIFT_level];

// Each of these bytes stands in EEPROM and in RAM.
struct Mirrored {
    std::uint16_t eeprom;
    std::uint16_t ram;

    // Both copies are written together so that they stay equal; `step_byte` reads back the EEPROM
    // one.
    void write(int value) const {
        lark250_eeprom_write(eeprom, value);
        lark250_ram_write(ram, value);
    }
};
// In these four pairs the RAM address is the EEPROM address plus 0x80: 10 is 0x0A and pairs with
// 0x8A, 37 is 0x25 and pairs with 0xA5.
constexpr Mirrored adj1{10, 0x8A};
constexpr Mirrored adj2{11, 0x8B};
constexpr Mirrored reference_a{37, 0xA5};
constexpr Mirrored reference_b{38, 0xA6};

// Twice the byte's range: a reading that steps over its target would never end the loop.
constexpr int most_passes = 512;

// Failure and Esc are kept apart here because only a failure restores the bytes and shows a
// screen. The caller of the whole adjustment gets `escaped` for both.
enum class LevelEnd { reached, failed, escaped };

struct AeLevel {
    Text brightness;
    int second_beep;
    Duration settling_time;
    bool (*reach)();
};

void debug_wait() {
    print("\n hit enter key ");
    wait_enter();
}

void show_debug_pass(int count, AeSteps steps) {
    print(format("  cnt = %d : lvstp1_data = %d : lvstp2_data = %d ", count, steps.lvstp1_data, steps.lvstp2_data));
    debug_wait();
}

// The camera sets itself on that command. A match on the third measurement does not count.
bool reach_by_command(void (*step)(), std::uint8_t AeSteps::* reading, int target) {
    // The command goes out again before each measurement. `reading` picks the member to compare,
    // so one loop serves both readings.
    for (int count = 1; count <= 3; ++count) {
        step();
        const AeSteps steps = measure_ae_steps();
        if (settings.debug_mode) {
            print("\n");
            show_debug_pass(count, steps);
            delay(1s);
        }
        if (count < 3 && steps.*reading == target) return true;
    }
    return false;
}

// False if the byte would leave its range.
bool step_byte(Mirrored byte, int measured, int target, const char* target_name, const char* byte_name) {
    const std::uint8_t stored = lark250_eeprom_read(byte.eeprom);
    // An equal reading would step down, but `reach_by_stepping` calls this only when the reading
    // is off its target.
    const int step = measured < target ? 1 : -1;
    if (settings.debug_mode) {
        // From 128 up the stored byte runs against its value: for a step up, a stored 130 is shown
        // as 129.
        print(
            format(": %s= %d : %s= %d ", target_name, target, byte_name, stored < 128 ? stored + step : stored - step));
        debug_wait();
    }
    // The step is made on the decoded signed value, which is then encoded again. If the result has
    // no encoding, nothing is written and the level fails at once.
    const auto stepped = offset_sign(from_offset_sign(stored) + step);
    if (stepped) byte.write(*stepped);
    return stepped.has_value();
}

bool step_adj1(int lvstp1) { return step_byte(adj1, lvstp1, targets.data_c, "c_data", "adj1"); }
bool step_adj2(int lvstp2) { return step_byte(adj2, lvstp2, targets.data_d, "d_data", "adj2"); }

// Measures before it steps, so a level that is already on target leaves its byte untouched. It
// gives up when the byte can go no further or the passes run out.
bool reach_by_stepping(bool (*step)(int), std::uint8_t AeSteps::* reading, int target, int tolerance) {
    for (int count = 1; count <= most_passes; ++count) {
        const AeSteps steps = measure_ae_steps();
        delay(100ms);
        if (settings.debug_mode) {
            // Ten passes share a row: pass 35 prints on row 15, and from pass 80 on the output
            // stays on row 20.
            move_cursor(1, std::min(12 + count / 10, 20));
            show_debug_pass(count, steps);
        }
        // With `adj1` the tolerance is 2, so readings of 79 to 83 pass for the target 81. With
        // `adj2` it is 0, and only 134 will do.
        if (std::abs(steps.*reading - target) <= tolerance) return true;
        if (!step(steps.*reading)) return false;
    }
    return false;
}

// For each reading the camera's own setting at the brighter level comes first, and the stepping at
// the darker one follows. LV6 is given ten seconds to settle instead of one.
constexpr AeLevel levels[] = {
    {ae_text::set_lv15, 3, 1s, [] { return reach_by_command(ae_lv15_step_25, &AeSteps::lvstp1_data, targets.data_a); }},
    {ae_text::set_lv12, 3, 1s, [] { return reach_by_stepping(step_adj1, &AeSteps::lvstp1_data, targets.data_c, 2); }},
    {ae_text::set_lv9, 4, 1s, [] { return reach_by_command(ae_lv9_step_22, &AeSteps::lvstp2_data, targets.data_b); }},
    {ae_text::set_lv6, 4, 10s, [] { return reach_by_stepping(step_adj2, &AeSteps::lvstp2_data, targets.data_d, 0); }},
};

Outcome lark250_show_set_brightness(const AeLevel& level) {
    show_screen({ae_adjustment_title});
    beep(1);
    beep(level.second_beep);
    show_lines({{4, white, level.brightness}, {10, yellow, as_is("COVER THE CAMERA WITH BLACK CLOTH.")}});
    if (settings.debug_mode) {
        move_cursor(1, 12);
        for (char letter = 'a'; const int value : {targets.data_a, targets.data_b, targets.data_c, targets.data_d})
            print(format("\n ev_shift[SHIFT_level].data_%c = %d [%X]", letter++, value, value));
        print(format("\n SHIFT_level = %d ", SHIFT_level));
    }
    return ask_next_step();
}

void lark250_show_adjusting(Duration pause) {
    show_screen({ae_adjustment_title, adjusting_banner});
    long_delay(pause);
}

// Esc is taken at the brightness prompt, before anything is measured at this level.
LevelEnd lark250_ae_measure_level(const AeLevel& level) {
    if (lark250_show_set_brightness(level) == escaped) return LevelEnd::escaped;
    lark250_show_adjusting(level.settling_time);
    if (level.reach()) return LevelEnd::reached;
    if (settings.debug_mode) {
        print("\n\n HIT ANYKEY !!");
        wait_any_key();
    }
    return LevelEnd::failed;
}

void show_ae_adjust_failed() {
    show_screen({
        ae_adjustment_title,
        {6, red, could_not_adjust},
        {10, red, as_is("PLEASE CHECK LIGHT VALUE.")},
        {14, red, as_is("AE PARTS MAY BE NO GOOD.")},
    });
    ask_esc();
}

// These go out ahead of the first level, because the commands at LV15 and LV9 are judged against
// the same two values.
void write_ae_targets() {
    reference_a.write(targets.data_a);
    reference_b.write(targets.data_b);
}

Outcome adjust_all_levels() {
    struct {
        std::uint16_t address;
        std::uint16_t value = 0;
    } backup[] = {{adj1.eeprom}, {adj2.eeprom}, {reference_a.eeprom}, {reference_b.eeprom}};
    // The bytes have to be read before `write_ae_targets` overwrites the two references, or a
    // failure would restore the new values instead of the old.
    for (auto& [address, value] : backup) value = lark250_eeprom_read(address);

    write_ae_targets();
    for (const AeLevel& level : levels) {
        const LevelEnd end = lark250_ae_measure_level(level);
        if (end == LevelEnd::failed) {
            for (const auto& [address, value] : backup) lark250_eeprom_write(address, value);
            show_ae_adjust_failed();
        }
        // The remaining levels are dropped on a failure as well as on Esc; by then the failure
        // screen has been shown and left.
        if (end != LevelEnd::reached) return escaped;
    }
    return done;
}

}  // namespace

Outcome lark250_ae_adjust_run() { return with_barrel_out(adjust_all_levels); }

}  // namespace lark250

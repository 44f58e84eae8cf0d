// AF accuracy at six charts, the adjustment from the counts of that inspection, and the AF value monitor.
#include <optional>

#include "core/console.h"
#include "core/inspection_mode.h"
#include "core/screens.h"
#include "models/common/prompts.h"
#include "models/lark70/afk_table.h"
#include "models/lark70/commands.h"
#include "models/lark70/items.h"
#include "models/lark70/link.h"

namespace lark70 {

using namespace common;
using namespace core;
using namespace platform;

namespace {

// In metres.
constexpr int charts = 6;
// Ordered far to near. The row number is also the index into AfCounts and sets the screen row, so
// the order must not change on its own.
constexpr AfStandard af_standards[charts] = {{3.0335F, {6, 7}},   {2.3801F, {8, 9}},   {1.8107F, {11, 12}},
                                             {1.3155F, {16, 17}}, {0.9909F, {22, 23}}, {0.700F, {29, 30}}};

// Returning escaped makes lark70_af_inspect_run give no counts, which in turn ends the item's
// loop.
Outcome show_battery_ng() {
    show_screen({
        {10, red, {"BATTERY CHECK NG IS OCCURRED.", "バッテリーチェックがＮＧです。"}},
        {12, red, {"CAN NOT ADJUST WITH THIS CONDITION.", "この状態では調整できません。"}},
        {14, red, {"INSTALL A NEW BATTERY INTO THE CAMERA.", "カメラに新しい電池を入れて下さい。"}},
    });
    ask_esc();
    return escaped;
}

void show_af_chart_screen() {
    show_camera_facing_chart(af_title);
    show_picture(9, {
                        "         |                                                               |/|",
                        "         |                                                               |/|",
                        "         |                                                                 |",
                        "         |                                                                 |",
                        "         |                                                                 |",
                        "         |                                                                 |",
                        "         |AF SENSOR POSITION                                      AF CHART |",
                        "         |<--------  DISTANCE =          mm  ----------------------------->|",
                    });
}

void lark70_show_af_window(int d) {
    const auto [distance, steps] = af_standards[d];
    print_at(14, d + 7, white, format("%6.3f m %6d - %6d step", distance, steps.low, steps.high));
}

// Measures and judges one distance, and returns its mean count.
std::int16_t inspect_distance(int d) {
    constexpr int samples = 5;
    blank_field(11, 3, 63);
    lark70_show_af_window(d);
    // Both sums start afresh for each call, so a recheck of a chart does not mix with its earlier
    // samples.
    int step_sum = 0;
    int count_sum = 0;
    for (int n = 0; n < samples; ++n) {
        // The arrow grows leftwards from the chart: column 60 for the first sample, 12 for the
        // fifth.
        print_at(60 - 12 * n, 3, white, "<<<<<<<<<<<<");
        const AfResult result = lark70_measure_af();
        step_sum += result.step;
        count_sum += result.count();
        // The running mean is an integer division: after steps 6, 7 and 7 it shows 20 / 3 = 6.
        print_at(48, d + 7, white, format("%6d step ", step_sum / (n + 1)));
    }
    // The judged mean drops its fraction too: steps 7, 7, 7, 8 and 8 add up to 37 and are judged
    // as 7.
    show_judgement(64, d + 7, af_standards[d].steps.holds(step_sum / samples));
    if (settings.debug_mode) print(format("( %3x H)", count_sum / samples));
    // A count has ten bits, so the mean is at most 1023 and fits the 16-bit result.
    return static_cast<std::int16_t>(count_sum / samples);
}

// The counts, if all six distances were measured.
std::optional<AfCounts> lark70_af_inspect_run() {
    AfCounts af_counts{};
    const Outcome outcome = in_inspection_mode([&af_counts] {
        // The battery is checked before the charts, so a weak one ends the run without any
        // measurement.
        if (check_battery() == Battery::no_good) return show_battery_ng();
        show_af_chart_screen();
        show_distance_header();
        // The loop header has no increment. Only the answer '1' moves on; any other repeats the
        // same chart, and the new count replaces the old one.
        for (int run = 0; run < charts;) {
            // run counts the charts done, while d is the chart whose turn it is. Counts are stored
            // under d, so the order of measuring does not affect the table.
            const int d = af_order.distance_of(run, charts);
            print_at(34, 16, white, format("%6.3f", af_standards[d].distance));
            beep(1);
            if (ask_execute() == escaped) return escaped;
            af_counts[d] = inspect_distance(d);
            if (ask_next_or_recheck() == '1') ++run;
        }
        // Reached only after the sixth chart. An escape or a bad battery leaves af_order as it was
        // for the next run.
        af_order.flip();
        return done;
    });
    // The lambda fills the counts by reference, so after an escape they may be partly filled; they
    // are then dropped.
    return outcome == done ? std::optional(af_counts) : std::nullopt;
}

Outcome review_table(const AfkTable& table) {
    // Entries 0 to 13 stand in the left column and 14 to 27 in the right one: entry 15 goes to
    // column 40, row 3.
    for (int i = 0; i < std::ssize(table.AFK); ++i)
        print_at(i < 14 ? 1 : 40, i % 14 + 2, white, format("AFK[%d]=%hx H ", i, table.AFK[i]));
    print(format("\n\n AFS01=%d,  AFS02=%d,  AFS03=%d\n<HIT ENTER KEY>", table.AFS01, table.AFS02, table.AFS03));
    wait_enter();
    print("\n\nEEPROM WRITE OK (RET=WRITE, ESC=ESCAPE)");
    return outcome_of(wait_enter_or_esc());
}

void lark70_af_write_eeprom(const AfkTable& table) {
    const auto write = [](std::uint16_t address, std::uint16_t word) {
        lark70_eeprom_write(address, word);
        delay(50ms);
    };
    // Two entries share a word, so the 28 entries fill words 19 to 32. The last pass puts AFK[27]
    // and AFK[26] into word 32.
    for (std::size_t k = 0; k < 14; ++k) write(19 + k, make_word(table.AFK[2 * k + 1], table.AFK[2 * k]));
    // AFS01 takes one byte of word 16. The old word is read first so that its other byte can be
    // written back with it.
    const std::uint16_t old_word = lark70_eeprom_read(16);
    delay(50ms);
    write(16, make_word(table.AFS01, old_word));
    write(17, make_word(table.AFS03, table.AFS02));
}

Outcome lark70_af_adjust_run(const AfCounts& af_counts) {
    return in_inspection_mode([&af_counts] {
        show_adjusting(1ms);
        const AfkTable table = build_afk_table(af_counts);
        // Esc at the debug review leaves before the first EEPROM write, so the stored table stays
        // unchanged.
        if (settings.debug_mode && review_table(table) == escaped) return;
        lark70_af_write_eeprom(table);
        delay(1s);
    });
}

}  // namespace

// An adjustment needs the counts of a complete inspection and the answer '2'. After it the loop
// inspects again, which shows the effect of the new table. An inspection without counts ends the
// loop.
void lark70_af_item_loop() {
    while (const auto af_counts = lark70_af_inspect_run())
        if (ask_af_in_standard() != '2' || lark70_af_adjust_run(*af_counts) == escaped) return;
}

void lark70_af_monitor_item() {
    in_inspection_mode([] {
        show_af_monitor();
        do {
            delay(1s);
            // The names bind by position, so they must follow the member order of AfResult.
            const auto [step, af_wh, af_wl] = lark70_measure_af();
            print_at(50, 10, white, format("%d step        ", step));
            if (settings.debug_mode) {
                print_at(50, 11, white, format(" af_data=%6d[%4XH]", step, step));
                print_at(50, 12, white, format(" af_wh=%x H , af_wl=%x H ", af_wh, af_wl));
            }
        } while (!poll_key());
    });
}

}  // namespace lark70

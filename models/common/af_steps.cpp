/*
 * Shows the AF step chart, averages series of five shots and runs the step monitor. A distance
 * index picks the row through distance_row, so that the standard, the measured steps and the
 * judgement of one distance stand side by side at columns 14, 48 and 63. The shots come in through
 * function pointers, and judging the mean is left to the caller of measure_af_series.
 */
#include "models/common/af_steps.h"

#include "core/console.h"
#include "core/inspection_mode.h"
#include "models/common/prompts.h"

namespace common {

using namespace core;
using namespace platform;

namespace {

// Index 0 is on row 7 and index 3 on row 13, with a free row between neighbours.
constexpr int distance_row(int index) { return 2 * index + 7; }

}  // namespace

void show_af_step_chart(Text title, AfMode mode) {
    show_camera_facing_chart({1, green, title});
    show_film_to_chart_edges(16);
    show_picture(17, {
                         " |FILM POSITION                                                    AF CHART|",
                         " |<----------------  DISTANCE =          mm  ----------------------------->|",
                     });
    if (mode == AfMode::inspection) show_distance_header();
}

// Fills the gap before "mm" in the picture that show_af_step_chart puts at row 17, so the chart
// has to be drawn first.
void lark250_show_chart_distance(const AfStandard& standard) {
    print_at(33, 18, yellow, format("%7.2f", standard.distance));
}

void lark250_show_af_window(int index, const AfStandard& standard) {
    print_at(14, distance_row(index), white,
             format(" %7.2f mm %3d - %3d STEP(S)", standard.distance, standard.steps.low, standard.steps.high));
}

void show_af_steps(int index, int steps) { print_at(48, distance_row(index), yellow, format("%3d STEP(S)", steps)); }

void lark250_show_good_no_good(int index, int steps, const AfStandard& standard) {
    show_good_no_good(63, distance_row(index), standard.steps.holds(steps));
}

AfReading measure_af_series(int index, AfMode mode, AfReading (*shoot)(), void (*show_debug)(AfReading, AfReading)) {
    int step_sum = 0;
    int count_sum = 0;
    AfReading mean{};
    for (int shots = 1; shots <= 5; ++shots) {
        print_at(12 * shots, 3, white, ">>>>>>>>>>>>");
        const AfReading reading = shoot();
        step_sum += reading.step;
        count_sum += reading.count;
        // Dividing the running sums anew keeps rounding errors from adding up: steps of 10, 11 and
        // 13 give means of 10, 10 and 11.
        mean = {.step = static_cast<std::int16_t>(step_sum / shots),
                .count = static_cast<std::int16_t>(count_sum / shots)};
        if (settings.debug_mode) show_debug(reading, mean);
        if (mode == AfMode::inspection) show_af_steps(index, mean.step);
    }
    // Five bar segments of twelve characters from column 12 on cover exactly these 60 columns.
    blank_field(12, 3, 60);
    return mean;
}

void lark250_af_monitor_item(AfReading (*measure_af)()) {
    in_inspection_mode([measure_af] {
        show_screen({
            {1, green, {"AF STEP MONITOR", "ＡＦステップのモニター"}},
            {10,
             yellow,
             {"AF STEP MEASURE VALUE  (STEP)  =============>", "ＡＦステップ測定値     (STEP)  =============>"}},
            any_key_line,
        });
        while (!key_waiting()) {
            delay(1s);
            const auto [step, count] = measure_af();
            print_at(50, 10, white, format("%5d", step));
            // The cast keeps a negative count to four hexadecimal digits: -1 shows as ffff.
            if (settings.debug_mode)
                print_at(40, 14, white,
                         format("af count value  = %5d   %5x", count, static_cast<std::uint16_t>(count)));
        }
    });
}

}  // namespace common

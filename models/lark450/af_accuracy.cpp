// AF accuracy at five charts. An inspection's counts serve the adjustment that the technician asks for after it.
#include <optional>

#include "core/console.h"
#include "core/inspection_mode.h"
#include "models/lark450/af_points.h"
#include "models/lark450/items.h"
#include "models/lark450/link.h"
#include "models/lark450/steps.h"

namespace lark450 {

using namespace common;
using namespace core;
using namespace platform;

namespace {

constexpr int charts = 5;
// Far to near, in the order of AfCounts. Each pair brackets the step of the same chart in
// chart_steps of af_points.cpp, such as 9 to 12 around step 10, so the two tables must change
// together.
constexpr AfStandard af_standards[charts] = {
    {3011.0F, {9, 12}}, {1988.0F, {15, 18}}, {1214.0F, {27, 30}}, {902.0F, {39, 42}}, {800.0F, {40, 42}}};

void show_debug(AfReading last, AfReading mean) {
    print_at(20, 1, white, format("AF STEP : REAL = %5d   AVE = %5d", last.step, mean.step));
    print_at(20, 2, white, format("AF COUNT: REAL = %4hX   AVE = %4hX", last.count, mean.count));
}

// The counts to adjust by; nothing after Esc, or after an inspection that was in standard.
std::optional<AfCounts> lark450_af_capture(AfMode mode, AfOrder af_order) {
    // An inspection shows the window and the verdict and lets each chart be repeated; an
    // adjustment only collects the counts and goes straight on.
    const bool inspecting = mode == AfMode::inspection;
    show_af_step_chart({"AF ACCURACY INSPECTION & ADJUSTMENT.", af_title.text.japanese}, mode);
    AfCounts counts{};
    for (int run = 0; run < charts;) {
        // af_order decides which chart comes at this run. The counts are stored by chart and not
        // by run, so the interpolation gets them far to near in either order.
        const int d = af_order.distance_of(run, charts);
        lark250_show_chart_distance(af_standards[d]);
        beep(1);
        if (ask_execute() == escaped) return std::nullopt;
        if (inspecting) lark250_show_af_window(d, af_standards[d]);
        const AfReading mean = measure_af_series(d, mode, lark450_measure_af, show_debug);
        if (inspecting) lark250_show_good_no_good(d, mean.step, af_standards[d]);
        counts[d] = mean.count;
        // Without '1' the run stays where it is, and the next measurement of the same chart
        // overwrites its count.
        if (!inspecting || ask_next_or_recheck() == '1') ++run;
    }
    if (inspecting && ask_in_or_out_of_standard() == '1') return std::nullopt;
    return counts;
}

// Sixteen points go in a column, and columns are 26 characters apart: step 26 opens the second one
// at column 27, row 2.
void dump_af_points(const AfPoints& points, const AfsIndexes& afs) {
    clear_screen();
    for (int i = first_point; i <= last_point; ++i)
        print_at((i - first_point) / 16 * 26 + 1, (i - first_point) % 16 + 2, white,
                 format("af_point_value[%d] = %hx ", i, points[i]));
    for (int j = 1; j <= 3; ++j) print_at(1, j + 19, white, format("afs[ %d ] = %d ", j, afs[j]));
    wait_enter();
}

void write_af_points(const AfPoints& points) {
    // Two points share a word, the odd step in the high byte: word 22 holds steps 11 and 10, and
    // word 37 holds steps 41 and 40.
    for (int k = 0; k < 16; ++k) lark450_eeprom_write(22 + k, make_word(points[2 * k + 11], points[2 * k + 10]));
}

void write_afs_words(const AfsIndexes& afs) {
    lark450_eeprom_write(15, make_word(afs[1], 2));
    lark450_eeprom_write(16, make_word(afs[3], afs[2]));
    lark450_eeprom_write(17, 42);
}

void lark450_af_adjust_run(const AfCounts& counts) {
    const AfPoints points = af_point_interpolate(counts);
    // The indexes must come from the full points, because the high bits they record are not in the
    // bytes that write_af_points stores.
    const AfsIndexes afs = find_afs_indexes(points);
    if (settings.debug_mode) dump_af_points(points, afs);
    write_af_points(points);
    write_afs_words(afs);
}

}  // namespace

void lark450_af_item_loop(AfMode mode) {
    in_inspection_mode([&mode] {
        AfOrder af_order;
        while (const auto counts = lark450_af_capture(mode, af_order)) {
            lark450_show_adjusting(2s);
            lark450_af_adjust_run(*counts);
            // Whatever the first mode was, an adjustment is followed by an inspection with the
            // chart order flipped. The loop ends when that is in standard, or on Esc.
            mode = AfMode::inspection;
            af_order.flip();
        }
    });
}

}  // namespace lark450

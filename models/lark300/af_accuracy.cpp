// AF accuracy: inspection and adjustment against a chart at five distances, and the AF value monitor.
#include "core/console.h"
#include "core/screens.h"
#include "models/common/prompts.h"
#include "models/lark300/address_map.h"
#include "models/lark300/af_tables.h"
#include "models/lark300/camera_commands.h"
#include "models/lark300/items.h"
#include "platform/numbers.h"

namespace lark300 {

using namespace common;
using namespace core;
using namespace platform;

namespace {

// The means below divide by a written-out 10.0, and the capture marks are spaced for ten, so those
// must change together with this count.
constexpr int captures = 10;

// What becomes of a distance after its captures.
enum class Next { distance, same_distance, give_up };

// This is 4096 / af_data: 2048 gives 2 m and 4096 gives 1 m. Zero is replaced by 1, which shows as
// 4096 m instead of dividing by zero. Negative data give a negative distance.
double metres_from(std::int16_t af_data) { return 1.0 / (af_data == 0 ? 1 : af_data) * 16.0 * 256.0; }

void show_af_chart_screen() {
    show_camera_facing_chart(af_title);
    show_film_to_chart_edges(14);
    show_picture(15, {
                         " |FILM POSITION                                          AF CHART(T40628-*)|",
                         " |<----------------  DISTANCE =          mm  ----------------------------->|",
                     });
    show_lines({
        {18, white, {"SET A CHART CORRESPONDING TO EACH DISTANCE.", "各距離に対応するチャートを置いて下さい。"}},
        {19, white, {"SET ILLUMINATION OF AF CHART.", "ＡＦチャートを照明して下さい。"}},
    });
}

// The marks grow from right to left: capture 0 starts at column 66 and capture 9 at column 12. The
// blank field in af_capture covers them all before the next distance.
void show_capture_mark(int capture) { print_at(66 - 6 * capture, 3, white, "<<<<<<"); }

// The table counts from the lens, but the technician measures from the film, so the film offset is
// added to all three figures.
void show_af_window(int d) {
    const AfDistance& distance = af_distances[d];
    print_at(14, d + 7, white,
             format("%6.3f m %6.3f - %6.3f m", distance.nominal + film_offset, distance.minimum + film_offset,
                    distance.maximum + film_offset));
}

void show_irregular_text() {
    show_screen({
        af_title,
        {10,
         red,
         {"IRREGULAR AF DATA. CHECK POSITION OF AF CHART, OR CHECK A PATTERN OF AF CHART.",
          "ＡＦデータが異常です。ＡＦチャートの位置とパターンを確認して下さい。"}},
        {12, red, {"CHECK ILLUMINATION OF AF CHART.", "ＡＦチャートの照明を確認して下さい。"}},
        {14,
         red,
         {"THUS, IN CASE OF FAIL, CHANGE AF ELEMENT OR AF P.C.B..",
          "それでも直らない時は、ＡＦ素子かＡＦ基板を交換して下さい。"}},
        escape_line(),
    });
}

Outcome show_af_irregular() {
    show_irregular_text();
    print_at(1, 22, cyan, Text{"PUSH ENTER KEY TO CONTINUE.", "ENTER KEY を押すと続行します。"});
    return outcome_of(wait_enter_or_esc());
}

void show_af_irregular_esc() {
    show_irregular_text();
    wait_esc();
}

// Leads through the five distances, on the chart screen.
template <class Measure>
Outcome af_capture(Measure measure) {
    // The run advances only when the measurement accepts the distance. With same_distance the loop
    // prompts again for the same chart, and with give_up the whole pass ends as escaped.
    for (int run = 0; run < af_distance_count;) {
        const int d = af_order.distance_of(run, af_distance_count);
        print_at(34, 16, white, format("%6.3f", af_distances[d].metres + film_offset));
        print_at(74, 15, white, format("%d", d + 1));
        beep(1);
        if (ask_execute() == escaped) return escaped;
        blank_field(11, 3, 63);

        const Next next = measure(d);
        if (next == Next::give_up) return escaped;
        if (next == Next::distance) ++run;
    }
    // Only a complete pass flips the order. After Esc the next attempt starts with the same order
    // again.
    af_order.flip();
    return done;
}

// Averages ten distances in metres, not the raw data, and judges the mean against the window with
// the film offset added. At the 1 m chart the window is about 1.013 to 1.045 m, so data of 4000 in
// each capture, 1.024 m, pass. The technician may still ask for a recheck, whatever the judgement.
Next inspect_distance(int d) {
    float sum = 0;
    for (int capture = 0; capture < captures; ++capture) {
        show_capture_mark(capture);
        sum = static_cast<float>(sum + metres_from(measure_af()));
    }
    const auto mean = static_cast<float>(sum / 10.0);
    const Range<double> window{af_distances[d].minimum + film_offset, af_distances[d].maximum + film_offset};
    show_af_window(d);
    blank_field(48, d + 7, 16);
    print_at(48, d + 7, white, format("%6.3f m ", mean));
    show_judgement(64, d + 7, window.holds(mean));
    return ask_next_or_recheck() == '2' ? Next::same_distance : Next::distance;
}

// False if the block is irregular: an `sh` has its top bit set.
bool add_sensor_block(AfSensorValues& sums) {
    af_step_21();
    af_step_22();
    af_step_23();
    // 23 words, high byte first: words 0 to 10 are the sh values, 11 to 21 the sl values, and 22
    // is the extra word.
    std::array<std::uint8_t, 46> block{};
    ram_read_block(addresses().af_block_ram, block);
    const auto word = [&block](std::size_t index) -> double {
        return make_word(block[2 * index], block[2 * index + 1]);
    };

    if (settings.debug_mode) move_cursor(1, 18);
    for (int e = 0; e < af_elements; ++e) {
        const double sh = word(e);
        const double sl = word(af_elements + e);
        if (settings.debug_mode) print(format("%s %dsh=%5.0fsl=%5.0f:", e == 4 || e == 8 ? "\n" : "", e, sh, sl));
        // Elements before this one have already been added, so the sums are spoiled. The caller
        // must start the distance over from zero and not just repeat this capture.
        if (sh >= 32768) return false;
        sums.sh[e] += sh;
        sums.sl[e] += sl;
    }
    sums.extra += word(22);
    return true;
}

Next capture_distance(AfSensorValues& values) {
    // Clears what an interrupted attempt at this distance has left, since add_sensor_block only
    // adds.
    values = {};
    for (int capture = 0; capture < captures; ++capture) {
        show_capture_mark(capture);
        if (add_sensor_block(values)) continue;
        if (settings.debug_mode) wait_enter();
        if (show_af_irregular() == escaped) return Next::give_up;
        // The warning has replaced the chart screen, so it is drawn again before af_capture prints
        // the distance into it.
        show_af_chart_screen();
        return Next::same_distance;
    }
    // From here on the same structure holds means instead of sums, which is what the reduction
    // expects.
    for (double& sh : values.sh) sh /= 10.0;
    for (double& sl : values.sl) sl /= 10.0;
    values.extra /= 10.0;
    return Next::distance;
}

// Hands the table back unchanged, so it can be wrapped around a computation without affecting it.
template <class Table>
Table shown_in_debug(Table table) {
    if (!settings.debug_mode) return table;
    for (int row = 5; const auto& values : table) {
        move_cursor(1, row++);
        for (const double value : values) print(format(" %6.0f :", value));
    }
    print("\n < hit enter key > ");
    wait_enter();
    return table;
}

// Prepares the RAM, captures the five distances, reduces the means to constants and writes them.
// The EEPROM is touched only after af_constants has accepted everything, so neither Esc nor
// irregular data need a restore.
Outcome af_adjust_run() {
    return with_address_map([] {
        AfCaptureSums means{};
        // The neutral constants must be in RAM before the first capture.
        af_init_ram();
        show_af_chart_screen();
        if (af_capture([&means](int d) { return capture_distance(means[d]); }) == escaped) return escaped;

        const AfCentroids centroids = shown_in_debug(af_centroids(means));
        const AfSlopes slopes = shown_in_debug(af_fit(centroids));
        const auto constants = af_constants(af_mean_extra(means), slopes, af_offsets(means, slopes));
        if (!constants) {
            show_af_irregular_esc();
            return escaped;
        }
        af_write_eeprom(*constants);
        af_init_eeprom();
        return done;
    });
}

Outcome af_inspect_run() {
    return with_address_map([] {
        show_af_chart_screen();
        show_distance_header();
        return af_capture(inspect_distance);
    });
}

// Inspects, and on '2' adjusts and inspects again, until the result is in standard or something is
// escaped. With adjust_first, an escaped adjustment skips the inspection too.
void af_item_loop(bool adjust_first) {
    if (adjust_first && af_adjust_run() == escaped) return;
    while (af_inspect_run() == done && ask_af_in_standard() == '2' && af_adjust_run() == done) continue;
}

}  // namespace

void af_inspect_item() { af_item_loop(false); }

void af_adjust_item() { af_item_loop(true); }

void af_monitor_item() {
    with_address_map([] {
        show_af_monitor();
        do {
            delay(1s);
            const std::int16_t af_data = measure_af();
            blank_field(50, 10, 31);
            print_at(50, 10, white, format("%5.2f m ", static_cast<float>(metres_from(af_data))));
            // The cast keeps the hexadecimal form to four digits: -1 prints as FFFF, where the
            // sign-extended int would print eight.
            if (settings.debug_mode) print(format(" af_data=%6d[%4XH]", af_data, static_cast<std::uint16_t>(af_data)));
        } while (!poll_key());
    });
}

}  // namespace lark300

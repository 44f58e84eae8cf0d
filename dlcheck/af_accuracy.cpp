/*
 * Corrects three bytes, one to a zone, at each of three chart distances. For each distance the
 * item measures, shows the averages, and asks whether to adjust again; a yes writes corrected
 * bytes and measures anew, a no moves on to the next distance. The distances differ in their
 * texts, byte addresses, number of measurements and correction function, all held in one table.
 * That table's order is the working order: the middle distance comes first because the other two
 * corrections are reckoned from its target.
 */
#include "dlcheck/af_accuracy.h"

#include "dlcheck/console.h"
#include "dlcheck/mailbox.h"
#include "dlcheck/measurements.h"
#include "dlcheck/numbers.h"
#include "dlcheck/screens.h"

namespace dlcheck {
namespace {

// Targets are in eighths of a step: 92 is 11.5, 180 is 22.5 and 36 is 4.5, each within the
// standard shown for its distance.
constexpr int middle_target = 92;
constexpr int near_target = 180;
constexpr int far_target = 36;
// Zones are indexed centre, left, right, as in the address arrays and on the screen.
constexpr int right_zone = 2;

struct Distance {
    Colour colour;
    std::string_view request;
    std::string_view standard;
    int measurements;
    std::array<Address, af_zones> addresses;
    int (*correction)(int zone, int old, int average);
};

constexpr Distance distances[] = {
    {green, "Set the standard refrecter paper at 1.346 m.", "Standard              11.4 ±0.1step", 1, bytes::af_middle,
     middle_correction},
    {magenta, "Set the standard refrecter paper at 0.748 m.", "Standard              22.4 ±0.1step", 1, bytes::af_near,
     near_correction},
    {red, "Set the standard refrecter paper at 3.062 m.", "Standard                4.4 ±0.2step", 3, bytes::af_far,
     far_correction},
};

constexpr Line accuracy_screen[] = {
    {4, 26, cyan, "Adjustment of AF accuracy"}, {7, 27, grey, "                         Step"},
    {9, 26, brown, "AF sensor  center"},        {10, 26, brown, "AF sensor  left  "},
    {11, 26, brown, "AF sensor  right "},
};

// The byte counts 256ths of the span between the two targets.
int slope_correction(int old, int average, int target) {
    // A result on target leaves the byte alone. For the near target, an old byte of 200 and an
    // average of 191 give 99 x 256 / 88 - 56 = 232.
    return nearest_integer(static_cast<float>(average - middle_target) * 256 /
                               static_cast<float>(target - middle_target) -
                           static_cast<float>(256 - old));
}

// The averages must start at 0, since each of the `count` results adds its own share.
std::array<int, af_zones> measure_af_steps(int count) {
    std::array<int, af_zones> af_averages{};
    for (int i = 0; i < count; ++i) {
        const AfResults results = run_af_measurement();
        for (int zone = 0; zone < af_zones; ++zone)
            af_averages[zone] = add_to_average(af_averages[zone], results.steps[zone], count);
    }
    for (int zone = 0; zone < af_zones; ++zone) print({9 + zone, 50, magenta, af_step_text(af_averages[zone])});
    beep();
    return af_averages;
}

void adjust_at(const Distance& distance) {
    print({22, 1, distance.colour, distance.request});
    print({14, 28, distance.colour, distance.standard});
    wait_enter_prompt();
    const auto& addresses = distance.addresses;
    for (;;) {
        const auto averages = measure_af_steps(distance.measurements);
        // These bytes shaped the averages just taken, so the two belong together in the
        // correction.
        const auto old = run_transfer_list({read_byte(addresses[0]), read_byte(addresses[1]), read_byte(addresses[2])});
        if (!ask_adjust_again(magenta)) return;
        const auto corrected = [&](int zone) {
            return write_byte(addresses[zone], distance.correction(zone, old[zone], averages[zone]));
        };
        run_transfer_list({corrected(0), corrected(1), corrected(2)});
    }
}

}  // namespace

int middle_correction(int zone, int old, int average) {
    // The right zone's byte moves twice as far: an average of 90 adds 2 to the others and 4 to
    // this one.
    return old + (zone == right_zone ? 2 : 1) * (middle_target - average);
}

int near_correction(int, int old, int average) { return slope_correction(old, average, near_target); }

int far_correction(int, int old, int average) { return slope_correction(old, average, far_target); }

int add_to_average(int average, int result, int count) {
    return nearest_integer(static_cast<float>(average) + static_cast<float>(result) / static_cast<float>(count));
}

Next af_accuracy_item() {
    clear_and_draw(accuracy_screen);
    run_function_pair_4();
    for (const Distance& distance : distances) adjust_at(distance);
    // The padding wipes the rest of the longer chart request that stood on this row.
    print({22, 1, brown, std::string("End of adjustment.").append(51, ' ')});
    blank(14, 26, 50);
    wait_enter_prompt();
    run_camera_function();
    return {state.chain_mode == ChainMode::af_running ? far_limit_check_item : af_menu};
}

}  // namespace dlcheck

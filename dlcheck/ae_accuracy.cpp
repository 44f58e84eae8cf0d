/*
 * Brings the camera's two brightness readings to their targets by rewriting two offset bytes and
 * one shared gain byte. A first loop moves the offsets alone until both zones read near LV 9, and
 * the item ends there if they do not. A second loop measures at LV 9 and LV 15, computes all three
 * settings from the pair, and writes them if the technician asks for another round. Each
 * computation needs the bytes that were in force during the measurement, so they are read back
 * before they are overwritten.
 */
#include "dlcheck/ae_accuracy.h"

#include <cmath>

#include "dlcheck/console.h"
#include "dlcheck/mailbox.h"
#include "dlcheck/measurements.h"
#include "dlcheck/numbers.h"
#include "dlcheck/screens.h"

namespace dlcheck {
namespace {

// Targets are in eighths of an EV above LV 3: (9 - 3) x 8 = 48, and LV 15 gives 96.
constexpr int lv9_target = 48;
constexpr int lv15_target = 96;
constexpr int lv9_passes = 20;

constexpr int lv9_row_base = 7;
constexpr int lv15_row_base = 10;

constexpr Line accuracy_screen[] = {
    {6, 26, cyan, "Adjustment AE accuracy"}, {9, 28, brown, "     LV 9   center"},
    {10, 28, brown, "     LV 9   round "},   {12, 28, brown, "     LV15   center"},
    {13, 28, brown, "     LV15   round "},
};

constexpr std::string_view set_lv9 = "Set the brightness to LV9 and hit Enter-key. ";
constexpr std::string_view set_lv15 = "Set the brightness to LV15 and hit Enter-key. ";
constexpr std::string_view same_light = "Hit Enter-key. ";

AeLevels measure_ae_levels(std::string_view request, int row_base) {
    ask_enter(request);
    blank(prompt_row, 1, 65);
    const AeResults results = run_ae_measurement();
    // Adding 24 eighths, or 3 EV, turns a reading into an LV: 48 + 24 = 72, which is 9 x 8.
    print({row_base + 2, 53, cyan, ev_field(results.centre_bv + 24)});
    print({row_base + 3, 53, cyan, ev_field(results.outer_bv + 24)});
    return {results.centre_bv, results.outer_bv};
}

bool ask_adjust_again_ae() { return ask_adjust_again(grey); }

// False if the readings never come near their target.
bool adjust_offsets_at_lv9() {
    using namespace bytes;
    for (int pass = 0; pass < lv9_passes; ++pass) {
        const auto [centre, outer] = measure_ae_levels(pass == 0 ? set_lv9 : same_light, lv9_row_base);
        if (std::abs(centre - lv9_target) < 3 && std::abs(outer - lv9_target) < 3) return true;
        // An offset shifts its reading one for one, so a reading of 52 with an old offset of 200
        // gives 200 - 52 + 48 = 196.
        const auto [old_centre, old_outer] = run_transfer_list({read_byte(centre_offset), read_byte(outer_offset)});
        run_transfer_list({write_byte(centre_offset, old_centre - centre + lv9_target),
                           write_byte(outer_offset, old_outer - outer + lv9_target)});
    }
    return false;
}

void adjust_gain_and_offsets() {
    using namespace bytes;
    // The light still stands at LV 9 from the first loop; later rounds follow an LV 15 measurement
    // and must ask for LV 9 again.
    for (std::string_view first_request = same_light;; first_request = set_lv9) {
        const AeLevels at_lv9 = measure_ae_levels(first_request, lv9_row_base);
        const AeLevels at_lv15 = measure_ae_levels(set_lv15, lv15_row_base);
        const auto old = run_transfer_list({read_byte(centre_offset), read_byte(outer_offset), read_byte(gain)});
        const std::optional<AeSettings> settings = corrected_settings({old[0], old[1], old[2]}, at_lv9, at_lv15);
        if (!settings) show_fault("These readings give no gain of 1 to 255. Nothing is written.");
        if (!ask_adjust_again_ae()) return;
        // A refusal has already returned, so the camera keeps its old bytes unless another round
        // will measure the new ones.
        if (settings)
            run_transfer_list({write_byte(centre_offset, settings->centre_offset),
                               write_byte(outer_offset, settings->outer_offset), write_byte(gain, settings->gain)});
    }
}

}  // namespace

// Every step is in `float`, in this order: a wider type rounds some halves the other way.
std::optional<AeSettings> corrected_settings(AeSettings old, AeLevels at_lv9, AeLevels at_lv15) {
    if (old.gain == 0) return std::nullopt;
    const auto old_gain = static_cast<float>(old.gain);
    // Solves the zone formula for the raw value, which frees a reading from the old offset and
    // gain.
    const auto raw = [&](int reading, int offset) {
        return static_cast<float>((reading - offset + 200) * 128) / old_gain;
    };
    const float outer_lv9 = std::nearbyint(raw(at_lv9.outer, old.outer_offset));
    const float outer_lv15 = raw(at_lv15.outer, old.outer_offset);
    const float centre_lv15 = raw(at_lv15.centre, old.centre_offset);
    // Equal raw values would make the span zero, and the gain is divided by it.
    if (outer_lv15 == outer_lv9) return std::nullopt;

    // Raw outer values of 48 and 90 give 48 / 42 x 128 = 146.3, so a gain of 146.
    const float gain = std::nearbyint((lv15_target - lv9_target) / (outer_lv15 - outer_lv9) * 128);
    if (gain < 1 || gain > 255) return std::nullopt;
    // With gain 146 and a raw value of 90 this is 200 - 102.7 + 96, so an offset of 193.
    const auto offset_for = [&](float at_target) {
        return nearest_integer(200 - gain * at_target / 128 + lv15_target);
    };
    return AeSettings{offset_for(centre_lv15), offset_for(outer_lv15), nearest_integer(gain)};
}

Next ae_accuracy_item() {
    clear_screen();
    run_function_pair_15();
    run_function_pair_4();
    draw(accuracy_screen);
    if (!adjust_offsets_at_lv9()) {
        show_fault("Can not be adjusted at LV9. Check the light and the AE sensor.");
        return {run_main_menu};
    }
    adjust_gain_and_offsets();
    print({22, 1, brown, "End of adjustment. "});
    wait_enter_prompt();
    run_camera_function();
    return {state.chain_order == ChainOrder::ae_running ? ae_trigger_item : ae_menu};
}

}  // namespace dlcheck

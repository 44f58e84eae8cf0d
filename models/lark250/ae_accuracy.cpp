// The AE items: the inspection at three levels, its turns with the adjustment, and the photometry monitor.
#include "core/console.h"
#include "core/inspection_mode.h"
#include "core/screens.h"
#include "models/common/ae_screens.h"
#include "models/common/prompts.h"
#include "models/lark250/ae_adjustment.h"
#include "models/lark250/commands.h"
#include "models/lark250/items.h"

namespace lark250 {

using namespace common;
using namespace core;
using namespace platform;

namespace {

constexpr Line inspection_title{1, green, as_is("AE ACCURACY INSPECTION.")};

struct AeLevel {
    Text brightness;
    const char* aperture;
    const char* exposure_time;
};

constexpr const char* f4_to_f8 = "SET APERTURE VALUE ABOUT FROM F/4 TO F/8 ON SHUTTER TESTER (EX. QX5100).";
constexpr const char* f8_to_f16 = "SET APERTURE VALUE ABOUT FROM F/8 TO F/16 ON SHUTTER TESTER (EX. QX5100).";
// The index is the step number that `each_step` hands on, so the count given there has to match
// the number of entries here.
constexpr AeLevel levels[] = {
    {ae_text::set_lv9, f4_to_f8, "                       EXPOSURE TIME     FROM  32.7  TO  232.0 (ms)"},
    {ae_text::set_lv12, f4_to_f8, "                       EXPOSURE TIME     FROM  8.85  TO   32.7 (ms)"},
    {ae_text::set_lv15, f8_to_f16, "                       EXPOSURE TIME     FROM  3.15  TO   8.85 (ms)"},
};

// The reading counts in eighths of a step from a base of 4: an `lvlv` of 40 gives 40 / 8 + 4,
// shown as " 9.00".
std::string photometric_value(Photometry reading) {
    return format("%5.2f", static_cast<float>(reading.lvlv) / 8.0F + 4.0F);
}

void lark250_show_ae_release_screen(const AeLevel& level) {
    show_screen({
        inspection_title,
        {4, white, level.brightness},
        {6, white, as_is(level.aperture)},
        {10, yellow, ae_text::wide_standard},
        {12, yellow, as_is(level.exposure_time)},
        {15, yellow, ae_text::value_after_release},
        {18, white, ae_text::space_to_release},
    });
}

Outcome lark250_ae_release_and_show(int level) {
    lark250_show_ae_release_screen(levels[level]);
    return release_on_space([] {
        // The light is measured and shown before the shutter is released, so the figure on the
        // screen belongs to the moment just ahead of the exposure.
        print_at(60, 15, white, photometric_value(lark250_measure_photometry()));
        lark250_release_shutter();
    });
}

// Esc is not offered here: once the releases are through, the technician has to judge the result
// with 1 or 2.
Key lark250_ask_ae_in_standard() {
    show_screen({inspection_title, {8, cyan, in_standard}, {10, cyan, out_of_standard}});
    return ask_choice_2();
}

// '1' in standard, '2' out of it, or Esc.
Key lark250_ae_inspect_run() {
    // Esc during the releases skips the question, since there is no full set of exposures to
    // judge.
    if (with_barrel_out([] { return each_step(3, lark250_ae_release_and_show); }) == escaped) return key_esc;
    return lark250_ask_ae_in_standard();
}

// The first adjustment has to succeed before anything is inspected. The result of a repeated one
// is not looked at: the inspection comes up again after it, and an answer other than '2' there is
// what ends the loop.
void ae_adjust_and_inspect() {
    if (lark250_ae_adjust_run() == escaped) return;
    while (lark250_ae_inspect_run() == '2') lark250_ae_adjust_run();
}

}  // namespace

void lark250_ae_inspect_item() {
    // Control does not come back to this inspection: the adjustment item runs its own turns of
    // adjusting and inspecting.
    if (lark250_ae_inspect_run() == '2') lark250_ae_adjust_item();
}

void lark250_ae_adjust_item() {
    show_screen({
        ae_adjustment_title,
        {8, yellow, as_is("EITHER SHUTTER MECHANISM OR AF BLOCK WAS RELACED ?")},
        {10, yellow, as_is("IF YOU ENTERED OR REWRITED 'SHUTTER MECH. DELAY DATA', SELECT 2.")},
        {20, cyan, as_is("1. REPLACED.     (SHUTTER MECH. DELAY DATA -> AE ADJUSTMENT -> AE INSPECTION)")},
        {22, cyan, as_is("2. NOT REPLACED. (AE ADJUSTMENT -> AE INSPECTION)")},
        escape_line(),
    });
    const Key answer = ask_choice_2_or_esc();
    // Answer 1 runs the shutter delay item first, and Esc there ends this item too. The order of
    // the tests matters, as the delay item must not start on answer 2.
    if (answer == key_esc || (answer == '1' && lark250_shutter_delay_item() == escaped)) return;
    ae_adjust_and_inspect();
}

void lark250_photometry_monitor_item() {
    in_inspection_mode([] {
        show_photometry_screen();
        while (!key_waiting()) {
            // The pause stands before the measurement, so a key is noticed only after the current
            // second and its reading are over.
            delay(1s);
            const Photometry reading = lark250_measure_photometry();
            show_photometric_value(10, photometric_value(reading));
            if (settings.debug_mode)
                print_at(1, 12, white, format("  lvlv=%x , ev_code=%x   ", reading.lvlv, reading.ev_code));
        }
    });
}

}  // namespace lark250

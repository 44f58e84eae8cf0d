// The AE inspection at three levels, and the photometry monitor. This camera has no AE adjustment.
#include "core/console.h"
#include "core/inspection_mode.h"
#include "models/common/ae_screens.h"
#include "models/lark70/commands.h"
#include "models/lark70/items.h"

namespace lark70 {

using namespace common;
using namespace core;
using namespace platform;

namespace {

// Indexed by the step number that each_step passes, so the count of 3 there must match this list.
constexpr Text levels[] = {ae_text::set_lv6, ae_text::set_lv9, ae_text::set_lv15};

// The raw code counts eighths of an EV from 5.0: raw 8 gives 6.0, and raw 80 gives 15.0.
constexpr float ev_from_raw(std::uint8_t raw) { return static_cast<float>(raw) / 8.0F + 5.0F; }

Outcome lark70_ae_release_and_show(int kind) {
    show_screen({
        ae_text::title,
        {4, white, levels[kind]},
        {8, yellow, ae_text::wide_standard},
        {14, white, ae_text::value_after_release},
        {20, white, ae_text::space_to_release},
    });
    return release_on_space([] {
        // One reading serves both the display and the release, so the value shown is the one the
        // exposure is built from. A reading of 50 shows 11.3 and gives exposure 90.
        const std::uint8_t brightness = lark70_measure_photometry();
        print_at(60, 14, white, format("%3.1f   ", ev_from_raw(brightness)));
        lark70_release_shutter(plain_release(brightness));
    });
}

}  // namespace

void lark70_ae_inspect_item() {
    in_inspection_mode([] {
        zoom_initialise();
        // The zoom goes home only when the three levels were completed; an escape skips this move.
        if (each_step(3, lark70_ae_release_and_show) == done) lark70_zoom_home();
    });
}

void lark70_photometry_monitor_item() {
    in_inspection_mode([] {
        show_photometry_screen();
        do {
            show_photometric_value(10, format("%3.1f", ev_from_raw(lark70_measure_photometry())));
            delay(500ms);
        } while (!poll_key());
    });
}

}  // namespace lark70

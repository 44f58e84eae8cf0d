// The AE items: the inspection at three levels, its turns with the adjustment, and the photometry monitor.
#include "core/console.h"
#include "core/inspection_mode.h"
#include "models/common/prompts.h"
#include "models/lark450/ae_steps.h"
#include "models/lark450/commands.h"
#include "models/lark450/items.h"

namespace lark450 {

using namespace common;
using namespace core;
using namespace platform;

namespace {

// Indexed by level, in step with set_brightness. Time and aperture belong together: the middle
// pair gives log2(5.6 x 5.6 x 125), about 11.9, which fits LV12.
constexpr struct {
    Text shutter_time;
    Text aperture;
} control_values[] = {
    {{"CONTROL VALUE   :      SHUTTER TIME IS ABOUT 1/40.", "制　御　値      :      シャッター秒時 約 1/40"},
     {"                       APERTURE VALUE IS ABOUT F4.", "                       絞り値         約 F4"}},
    {{"CONTROL VALUE   :      SHUTTER TIME IS ABOUT 1/125.", "制　御　値      :      シャッター秒時 約 1/125"},
     {"                       APERTURE VALUE IS ABOUT F5.6.", "                       絞り値         約 F5.6"}},
    {{"CONTROL VALUE   :      SHUTTER TIME IS ABOUT 1/400.", "制　御　値      :      シャッター秒時 約 1/400"},
     {"                       APERTURE VALUE IS ABOUT F11.", "                       絞り値         約 F11"}},
};

// The second text of each pair begins with blanks so that its value stands under the one above.
// The end of row 15 stays free for the reading that lark450_ae_release_and_show prints there.
void lark450_show_ae_release_screen(int level) {
    show_screen({
        ae_title,
        {4, white, set_brightness[level]},
        {6, yellow, control_values[level].shutter_time},
        {8, yellow, control_values[level].aperture},
        {10,
         yellow,
         {"STANDARD        :      EXPOSURE VALUE IS -2.0EV TO +2.0EV",
          "規　　　格      :      露出値 -2.0EV ～ +2.0EV"}},
        {12,
         yellow,
         {"                       PHOTOMETRIC VALUE IS -1.0EV TO +1.0EV",
          "                       測光値 -1.0EV ～ +1.0EV"}},
        {15, yellow, ae_text::value_after_release},
        {18, white, ae_text::space_to_release},
    });
}

// Each press of Space measures first and then releases with the code of the same table row, so the
// value on the screen is the one the exposure was made with. Six columns are blanked beforehand,
// because 12.000 is one character longer than 9.000 and would leave its last digit behind.
Outcome lark450_ae_release_and_show(int level) {
    lark450_show_ae_release_screen(level);
    return release_on_space([] {
        const BvEntry& row = measure_lv();
        blank_field(60, 15, 6);
        print_at(60, 15, white, format("%05.3f", row.lv));
        release_with_ev_code(row.ev_code);
    });
}

Key ask_ae_adjust_or_menu() {
    show_screen({ae_title,
                 {8, cyan, {"1. ADJUSTMENT.", "1. 調整する"}},
                 {10, cyan, {"2. RETURN TO MENU.", "2. メニューへ戻る"}}});
    return ask_choice_2();
}

// '1' to adjust, '2' for the menu, or Esc.
Key lark450_ae_inspect_run() {
    // The lens preparation ends before the question is asked, so an adjustment that follows can
    // make its own. Esc at a level skips the question, and as any key but '1' ends the loop in
    // lark450_ae_inspect_item, it leads back to the menu.
    if (with_lens_prepared([] { return each_step(3, lark450_ae_release_and_show); }) == escaped) return key_esc;
    return ask_ae_adjust_or_menu();
}

}  // namespace

void lark450_ae_inspect_item() {
    while (lark450_ae_inspect_run() == '1') lark450_ae_adjust_run();
}

// The inspection follows an adjustment that was completed, and may lead to further ones. After Esc
// or an abnormal brightness it is left out.
void lark450_ae_adjust_item() {
    if (lark450_ae_adjust_run() == done) lark450_ae_inspect_item();
}

// The row is kept by address from one round to the next, so it must point into the table and not
// to a copy. The key is polled once a round, after the reading, so at least one value is shown and
// a key press can take over a second to act.
void lark450_photometry_monitor_item() {
    in_inspection_mode([] {
        show_photometry_screen({"PHOTOMETRIC OUTPUT MONITOR.", ae_text::monitor_title.japanese});
        const BvEntry* row = nullptr;
        do {
            delay(1s);
            // A reading outside the table leaves the row that was shown before.
            const std::uint8_t ram_bv = lark450_measure_photometry();
            // The first reading takes the nearest row even if its code differs, so row is never
            // null below. After that, a reading has to match a row's code exactly to replace it.
            if (const BvEntry& nearest = nearest_bv_row(ram_bv); !row || nearest.bv_code == ram_bv) row = &nearest;
            show_photometric_value(10, format("%5.3f", row->lv));
            if (settings.debug_mode)
                print_at(1, 12, white, format("ram_bv=%x  bv_code=%x   lv=%5.3f", ram_bv, row->bv_code, row->lv));
        } while (!poll_key());
    });
}

}  // namespace lark450

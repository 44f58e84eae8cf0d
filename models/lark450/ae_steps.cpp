/*
 * Supplies the steps that frame an AE measurement. with_lens_prepared opens the inspection mode,
 * extends the lens, runs the work and sends the lens home; measure_lv turns the camera's
 * photometry into a row of the brightness table; check_brightness_range stops at a warning screen
 * when the light is not at the level asked for. In debug mode the lens position waits for a key,
 * and the measured row is printed.
 */
#include "models/lark450/ae_steps.h"

#include "core/console.h"
#include "core/inspection_mode.h"
#include "models/lark450/steps.h"

namespace lark450 {

using namespace core;
using namespace platform;

namespace {

void ae_prepare_lens() {
    let_settle();
    const LensPosition position = prepare_and_extend_lens();
    let_settle();
    show_lens_position(2, position);
    if (settings.debug_mode) wait_any_key();
}

}  // namespace

// The reference points into the constant bv_table, so it stays valid after the call.
const BvEntry& measure_lv() {
    const std::uint8_t ram_bv = lark450_measure_photometry();
    const BvEntry& row = nearest_bv_row(ram_bv);
    if (settings.debug_mode)
        print_at(1, 2, white,
                 format("測光値 ram_bv = %x  bv_code = %x  lv = %5.3lf  ev_code = %x  ", ram_bv, row.bv_code, row.lv,
                        row.ev_code));
    return row;
}

Outcome with_lens_prepared(Outcome (*work)()) {
    return in_inspection_mode([work] {
        ae_prepare_lens();
        const Outcome outcome = work();
        // The lens goes home whichever outcome the work returned, so the work must not do it
        // itself.
        home_with_pauses();
        return outcome;
    });
}

Outcome show_abnormal_brightness() {
    show_screen({
        {6, red, {"DETECT SENSE ABNORMAL BRIGHTNESS.", "異常な輝度を検出しました。"}},
        {10, red, {"CHECK THE SET UP BRIGHTNESS POSITION.", "輝度の設定を確認して下さい。"}},
        {14, red, {"OR AE CONTROL CIRCUIT ERROR OCCURS.", "またはＡＥ制御回路の異常です。"}},
        {24, cyan, {"PUSH ESC KEY TO BACK NORMAL POSITION.", "ESC KEY を押すと元の位置へ戻ります。"}},
    });
    return outcome_of(wait_esc());
}

// Level 1 expects 9 + 3 * 1 = 12. Levels outside 0 to 2 have no nominal brightness and pass
// unchecked.
Outcome check_brightness_range(int level, std::int16_t lv) {
    return level < 0 || level > 2 || lv == 9 + 3 * level ? done : show_abnormal_brightness();
}

}  // namespace lark450

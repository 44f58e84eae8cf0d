/*
 * Corrects the shutter's delay word in EEPROM from an exposure that the technician measures.
 * shutter_delay_run saves the word, lets the technician release the shutter as often as needed,
 * and asks for the average. delay_correction turns that average into steps, which are added to the
 * word. If the technician leaves with Esc, the saved bytes are written back. The start screen is a
 * separate call that shutter_delay_run does not make, so a caller that wants it must ask first.
 */
#include "models/lark300/shutter_delay.h"

#include "core/console.h"
#include "core/screens.h"
#include "models/common/ae_screens.h"
#include "models/common/prompts.h"
#include "models/lark300/address_map.h"
#include "models/lark300/ae_accuracy.h"
#include "models/lark300/camera_commands.h"
#include "models/lark300/items.h"
#include "models/lark300/saved_cells.h"
#include "platform/numbers.h"

namespace lark300 {

using namespace core;
using namespace platform;

namespace {

void show_shutter_delay_screen(std::initializer_list<Line> lines) {
    beep(1);
    show_screen({{1, green, {"ADJUSTMENT SHUTTER MECH. DELAY DATA.", "シャッターメカディレイ調整"}}});
    show_lines(lines);
}

// The value is in hundredths of an EV, so the limits stand for -2.10 and +2.10 EV. The result is
// empty when the technician escapes.
std::optional<std::int16_t> shutter_delay_input() {
    show_shutter_delay_screen({
        {8, yellow, {"INPUT PHOTOMETRIC MEASUREMENT VALUE (EV).", "測定値 (EV) を入力して下さい。"}},
        {10, yellow, {"INPUT EV x100, AND PUSH ENTER KEY AFTERWARDS.", "EV x100 を入力し ENTER KEY を押して下さい。"}},
        {12, yellow, {"( ex. -0.50EV ---> -50 )", "( 例  -0.50EV ---> -50 )"}},
        {16, white, as_is("EV x100 ================================================> ")},
        escape_line(),
    });
    return common::input_signed_within(60, 16, 5, {-210, 210});
}

// The word is read as signed, added to as an int, and cut back to 16 bits: 32000 + 1333 = 33333 is
// stored as -32203. The correction is relative, so applying the same measurement twice moves the
// word twice.
void shutter_delay_correct(std::int16_t ev_x100) {
    const std::int16_t correction = delay_correction(ev_x100);
    const auto wdata = static_cast<std::int16_t>(eeprom_read_word(addresses().shutter_delay_eeprom));
    const auto calc_wdata = static_cast<std::int16_t>(wdata + correction);  // the word wraps
    if (settings.debug_mode) {
        print(format("\n wdata=%d, ibuff=%d, adjdata=%d, ", wdata, correction, ev_x100));
        print(format(" calc_wdata=%d < hit enter key >", calc_wdata));
        wait_enter();
    }
    eeprom_write_word(addresses().shutter_delay_eeprom, calc_wdata);
}

// Space releases the shutter again, and the first other key that the wait returns leads on to the
// input. Nothing is written to the delay word until a value has been accepted.
Outcome shutter_delay_measure() {
    show_shutter_delay_screen({
        {4, yellow, common::ae_text::set_lv15},
        {6, yellow, aim_at_lv15},
        {8, white, {"PUSH SPACE KEY. AND MEASURE SEVERAL TIMES EV.", "SPACE KEY を押して、EV を数回測定して下さい。"}},
        {10,
         white,
         {"INPUT AVERAGE OF SEVERAL TIMES MEASUREMENT BY NEXT STEP.", "次のステップで、その平均値を入力して下さい。"}},
        next_step_line(24),
    });
    while (wait_enter_or_space() == key_space) ae_release();

    const auto ev_x100 = shutter_delay_input();
    if (!ev_x100) return escaped;
    show_adjusting(1000ms);
    shutter_delay_correct(*ev_x100);
    return done;
}

// save_cells reads single bytes, so the word is saved as two cells, at its address and the next.
auto backup_delay_word() { return save_cells(addresses().shutter_delay_eeprom, addresses().shutter_delay_eeprom + 1); }

}  // namespace

// A measured 50 is 0.50 EV, which leaves an error of 0.2 and gives 0.2 / 0.0018 * 2 = 222 steps.
// At 70 the correction is 0, and above it is negative. The limits of the prompt give 3111 and
// -1555, well within 16 bits; a much larger input would not fit.
std::int16_t delay_correction(std::int16_t ev_x100) {
    const float measured = static_cast<float>(ev_x100) / 100.0F;
    const auto error = static_cast<float>(0.7 - measured);
    return truncated<std::int16_t>(error / 0.0018 * 2.0).value();
}

Outcome confirm_shutter_delay_start() {
    show_shutter_delay_screen({
        {4, white, {"START ADJUSTMENT SHUTTER MECH. DELAY DATA.", "シャッターメカディレイ調整を始めます。"}},
        escape_line(22),
        next_step_line(24),
    });
    return outcome_of(wait_enter_or_esc());
}

// The backup needs both the connection and the address map, so it is taken inside the lambda,
// before the first release. It is written back in the same connection, and just on Esc.
Outcome shutter_delay_run() {
    return with_address_map([] {
        const auto backup = backup_delay_word();
        const Outcome outcome = shutter_delay_measure();
        if (outcome == escaped) restore_cells(backup);
        return outcome;
    });
}

void shutter_delay_item() { shutter_delay_run(); }

}  // namespace lark300

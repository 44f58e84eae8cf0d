// Lens back: the six zones are only judged. The adjustment is a dialogue in which the lens units are turned by hand.
#include "models/common/lens_back.h"

#include "core/console.h"
#include "core/inspection_mode.h"
#include "core/screens.h"
#include "models/common/prompts.h"
#include "models/lark70/commands.h"
#include "models/lark70/items.h"

namespace lark70 {

using namespace common;
using namespace core;
using namespace platform;

namespace {

// Index 0 is zone 1, which has the tightest window; the other five share one.
constexpr ZoneWindow zone_limits[] = {{-200, 200}, {-300, 300}, {-300, 300}, {-300, 300}, {-300, 300}, {-300, 300}};
constexpr Text focus_on{"    FOCUS ON -27 GRADUATIONS ( -2.7mm ).", "    -27 目盛 ( -2.7mm ) に合わせて下さい。"};

// Kept by the program and not read from the camera. Each zoom move in this item has to go through
// go_home or lark70_zoom_to_zone, or the next direction may be chosen wrongly.
int remembered_zone;  // 0 is home

void go_home() {
    lark70_zoom_home();
    remembered_zone = 0;
}

// From home to zone 1 there is a command of its own. Otherwise the remembered zone picks the
// direction: 3 to 5 goes up, 6 to 1 goes down, and an equal target sends nothing.
void lark70_zoom_to_zone(int target) {
    if (remembered_zone == 0 && target == 1) {
        zoom_initialise();
    } else if (target != remembered_zone) {
        target > remembered_zone ? lark70_zoom_to_zone_up(target) : lark70_zoom_to_zone_down(target);
    }
    remembered_zone = target;
}

// Leaves the shutter open for the measurement; lark70_lens_back_measure_loop passes the matching
// close.
void open_at(int zone) {
    approach_zone(zone, go_home, lark70_zoom_to_zone);
    lark70_bulb_open();
}

void prompt_value() {
    prompt_pedestal_value();
    show_lines({lens_back_text::interruption});
    beep(1);
}

// The measured value is not used, because the adjustment is done by hand. The lens goes home and
// then to zone 1, with pauses around the homing, so the dialogue starts from a known zone.
bool go_to_dialogue(int /*index*/, std::int16_t /*measured*/) {
    delay(500ms);
    go_home();
    delay(500ms);
    lark70_zoom_to_zone(1);
    return false;
}

LensBackEnd lark70_lens_back_measure_loop() {
    clear_screen();
    beep(1);
    show_zone_standards(zone_limits, 2);
    // Sets a fixed start value without moving the lens, so the zone left by an earlier visit does
    // not decide the first move.
    remembered_zone = 1;
    // The shared procedure runs the measurement, and these callbacks supply this camera's moves,
    // shutter and prompts. Abandoning sends the zoom home.
    return measure_zones({.windows = zone_limits,
                          .beep_at_prompts = true,
                          .open_at = open_at,
                          .close = lark70_bulb_close,
                          .abandon = go_home,
                          .input = [] { return lens_back_input(prompt_value); },
                          .adjust = go_to_dialogue});
}

// Gives the dialogue's steps a common frame: a cleared screen, a beep, the title and the Esc line,
// and then the step's own lines.
void show_lens_back_step(std::initializer_list<Line> lines) {
    clear_screen();
    beep(1);
    show_lines({lens_back_text::title, escape_line()});
    show_lines(lines);
}

Key ask_front_lens_turned() {
    show_lens_back_step({
        {10, yellow, {"TURN THE FRONT LENS UNIT OF THE CAMERA", "カメラの前群レンズユニットを回して、"}},
        {12,
         yellow,
         {"AND ADJUST THE FOCUS OF THE COLLIMATOR (T47730).", "コリメーター(T47730)のピントを合わせて下さい。"}},
        next_step_line(),
    });
    return wait_enter_or_esc();
}

Key ask_spindle_turned() {
    show_lens_back_step({
        {10,
         yellow,
         {"TURN THE SPINDLE OF THE F.F.D. ADJUSTMENT PEDESTAL (T40512), AND", lens_back_text::turn_spindle.japanese}},
        {12,
         yellow,
         {"ADJUST THE FOCUS OF THE COLLIMATOR (T47730).", "コリメーター(T47730)のピントを合わせて下さい。"}},
        {18, white, {"DID YOU TURN THE SPINDLE ?", "スピンドルを回しましたか？"}},
        {20, cyan, {"1. NO.  ( YOU DID NOT TURN THE SPINDOL. )", "1. いいえ ( 回さなかった )"}},
        {22, cyan, {"2. YES. ( YOU TURNED THE SPINDLE. )", "2. はい   ( 回した )"}},
    });
    return ask_choice_2_or_esc();
}

Key ask_rear_lens_finished() {
    show_lens_back_step({
        {10,
         yellow,
         {"TURN THE REAR LENS UNIT FOR A RATE OF F.F.D. ADJUSTMENT",
          "F.F.D.調整台(T40512)の値の分だけ、後群レンズユニットを"}},
        {11, yellow, {"PEDESTAL (T40512) VALUE.", "回して下さい。"}},
        {14,
         yellow,
         {"ONE TURNING OF THE REAR LENS UNIT IS EQUIVALENT FOR 500[micro meter].",
          "後群レンズユニットの１回転は 500 ミクロンに相当します。"}},
        {15,
         yellow,
         {"TURN C.C.W. IF IT IS MINUS, TURN C.W. IF IT IS PLUS.",
          "マイナスなら反時計方向、プラスなら時計方向に回します。"}},
        {20, cyan, {"1. ADJUSTMENT IS FINISHED.", "1. 調整終了"}},
        {22, cyan, {"2. DO OVER AGAIN FROM THE BEGINING.", "2. 最初からやり直す"}},
    });
    return ask_choice_2_or_esc();
}

// '1' when the adjustment is finished, '2' to start over, or Esc.
Key ask_at_wide_end() {
    const Key turned = ask_spindle_turned();
    return turned == '1' ? ask_rear_lens_finished() : turned;
}

// The question is asked while the shutter is open, so that the focus can be observed. The key is
// held until the shutter is closed again, so Esc cannot leave it open.
Key with_shutter_open_at(int zone, Key (*ask)()) {
    lark70_zoom_to_zone(zone);
    delay(500ms);
    lark70_bulb_open();
    const Key key = ask();
    lark70_bulb_close();
    delay(500ms);
    return key;
}

Outcome lens_back_adjust_procedure() {
    show_lens_back_step({next_step_line()});
    show_preparation_text(focus_on);
    // Esc here returns before the first zoom move of the procedure.
    if (wait_enter_or_esc() == key_esc) return escaped;
    Key answer = 0;
    do {
        // The front lens is set at zone 6, before the questions at zone 1. Esc here returns at
        // once, without the homing below.
        if (with_shutter_open_at(6, ask_front_lens_turned) == key_esc) return escaped;
        // '2' starts over from zone 6. Any other key ends the loop, Esc included, so the zoom
        // still goes home before the outcome is reported.
        answer = with_shutter_open_at(1, ask_at_wide_end);
    } while (answer == '2');
    go_home();
    return outcome_of(answer);
}

Outcome show_lens_back_preparation() {
    show_screen({lens_back_text::title, next_step_line(), escape_line()});
    show_preparation_text(focus_on);
    beep(1);
    return outcome_of(wait_enter_or_esc());
}

}  // namespace

void lark70_lens_back_item() {
    // The preparation screen comes before inspection mode, so Esc here leaves without having
    // entered it.
    if (show_lens_back_preparation() == escaped) return;
    in_inspection_mode([] {
        // The dialogue runs only if the measurement ended in adjustment. When it is done, the
        // zones are measured again; an escape or another ending stops the loop.
        while (lark70_lens_back_measure_loop() == LensBackEnd::adjustment && lens_back_adjust_procedure() == done)
            continue;
    });
}

}  // namespace lark70

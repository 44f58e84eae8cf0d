// The screens of the lens back procedures. All readings are in micrometres.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "core/arithmetic.h"
#include "core/keys.h"
#include "core/text.h"

namespace common {

using ZoneWindow = core::Range<int>;
constexpr ZoneWindow pedestal_range{-9999, 9999};

namespace lens_back_text {
using core::Text;
constexpr core::Line title{1, core::green, {"LENS BACK INSPECTION & ADJUSTMENT.", "バックフォーカス点検、調整"}};
constexpr Text preparation{"PREPARATION", "準　　備"};
constexpr Text turn_collimator{"1). TURN THE OBJECTIVE LENS OF COLLIMATOR (T47730) AND ",
                               "1). コリメーター(T47730)の対物レンズを回して、"};
constexpr Text see_tool_manual{"    HOW TO SET UP, PLEASE REFER TO THE TOOL INSTRUCTION.",
                               "    合わせ方は工具の取扱説明書を参照して下さい。"};
constexpr Text turn_spindle{"TURN THE SPINDLE OF F.F.D. ADJUSTMENT PEDESTAL (T40512), AND",
                            "F.F.D.調整台(T40512)のスピンドルを回して、"};
constexpr Text read_scale{"FOCUS THE COLLIMATOR (T47730) TO READ THE SCALE.",
                          "コリメーター(T47730)のピントを合わせ、目盛を読んで下さい。"};
constexpr Text enter_to_input{"PUSH ENTER KEY AND INPUT MEASURED VALUE TO P.C.",
                              "ENTER KEY を押して、測定値をパソコンに入力して下さい。"};
constexpr Text input_value{"INPUT MEASURED VALUE AND PUSH ENTER KEY.", "測定値を入力し ENTER KEY を押して下さい。"};
constexpr Text example{"( ex. 0.50mm  ---> 500micro meter. )", "( 例  0.50mm  ---> 500ミクロン )"};
constexpr core::Line interruption{
    24, core::cyan, {"PUSH ESCAPE KEY TO INTERRUPTION.", "ESCAPE KEY を押すと中断します。"}};
}  // namespace lens_back_text

// Zone 1, of index 0, stands at the bottom.
constexpr int zone_row(int index) { return 14 - 2 * index; }

// Adds rows 3 to 11 to the screen; `focus_on` tells the collimator's setting.
void show_preparation_text(core::Text focus_on);

void show_zone_window(int row, int index, int zones, ZoneWindow window);
void show_zone_standards(std::span<const ZoneWindow> windows, int heading_row);

void clear_prompt_area();

// These draw; the caller waits.
void show_spindle_prompt();
void show_zone_judgement(int index, std::int16_t value, ZoneWindow window);
void prompt_pedestal_value();

// Reads a value in the pedestal prompt's field. Nothing on Esc.
std::optional<std::int16_t> lens_back_input(void (*prompt)());

void show_adjust_impossible();

// For reading the value off the collimator instead of the pedestal.
void prompt_collimator_value();
core::Key show_collimator_prompt();

}  // namespace common

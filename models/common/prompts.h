// Choice prompts, and the lines and questions that stand on many of the procedures' screens.
#pragma once

#include <cstdint>
#include <optional>

#include "core/arithmetic.h"
#include "core/keys.h"
#include "core/outcome.h"
#include "core/text.h"

namespace common {

inline core::Key ask_choice_2() { return core::wait_choice_key('2'); }
inline core::Key ask_choice_3() { return core::wait_choice_key('3'); }
inline core::Key ask_choice_2_or_esc() { return core::wait_choice_key_or_esc('2'); }
inline core::Key ask_choice_3_or_esc() { return core::wait_choice_key_or_esc('3'); }
inline core::Key ask_choice_4_or_esc() { return core::wait_choice_key_or_esc('4'); }
inline core::Key ask_choice_5_or_esc() { return core::wait_choice_key_or_esc('5'); }
inline core::Key ask_choice_6_or_esc() { return core::wait_choice_key_or_esc('6'); }
inline core::Key ask_choice_7_or_esc() { return core::wait_choice_key_or_esc('7'); }
inline core::Key ask_choice_8_or_esc() { return core::wait_choice_key_or_esc('8'); }

constexpr core::Line select_number_line{22, core::cyan, {"SELECT A NUMBER.", "番号を選んで下さい。"}};
constexpr core::Line execute_line{22, core::cyan, {"PUSH ENTER KEY FOR EXECUTION.", "ENTER KEY を押すと実行します。"}};
constexpr core::Line any_key_line{
    24, core::cyan, {"PUSH ANY KEY TO RETURN TO MENU.", "何かキーを押すとメニューへ戻ります。"}};

constexpr core::Text could_not_adjust{"ADJUSTMENT COULD NOT BE EXECUTED.", "調整できませんでした。"};
constexpr core::Text in_standard{"1. IN STANDARD. (RETURN TO MENU.)", "1. 規格内 (メニューへ戻る)"};
constexpr core::Text out_of_standard{"2. OUT OF STANDARD. (ADJUSTMENT.)", "2. 規格外 (調整)"};
constexpr core::Text recheck_step{"3. RECHECK THE SAME STEP.", "3. 同じステップを再点検する"};

void clear_rows(int first, int last);

// Adds the two lines that offer Enter for the next step and Esc for the menu, and waits for either.
core::Outcome ask_next_step();

// Adds the Esc line, and waits for Esc.
void ask_esc();

// '1', '2' or Esc, on a screen of its own under that title.
core::Key ask_in_standard(core::Line title);

// Beeps, blanks the field at that place and reads a signed number, until one is within the limits. Nothing on Esc.
std::optional<std::int16_t> input_signed_within(int column, int row, int characters, core::Range<int> limits);

void show_judgement(int column, int row, bool good);

}  // namespace common

// Prompt lines, banners and small screens that every model program has.
#pragma once

#include "core/program.h"
#include "core/text.h"

namespace core {

inline Line escape_line(int row = 24) { return {row, cyan, program().push_escape}; }

constexpr Line next_step_line(int row = 22) {
    return {row, cyan, {"PUSH ENTER KEY TO FORWARD NEXT STEP.", "ENTER KEY を押すと次へ進みます。"}};
}

void show_evacuate_message();

void show_writing(platform::Duration pause);
void show_adjusting(platform::Duration pause);
void show_inspecting(platform::Duration pause);
void show_measuring(platform::Duration pause);
void show_calculating(platform::Duration pause);
void show_reading();
void show_setting(platform::Duration pause);

// For the programs that show these words in their own way.
constexpr Line adjusting_banner{10, yellow, {"ADJUSTING.", "調  　整    中"}};
constexpr Line inspecting_banner{10, yellow, {"INSPECTING.", "点    検    中"}};
constexpr Text reading{"READING...", "読み込み中..."};

}  // namespace core

// What the switch monitors have in common.
#pragma once

#include <cstdint>
#include <span>

#include "core/text.h"

namespace common {

namespace switch_name {
using core::Text;
constexpr Text pre_release{"PRE-RELEASE SW ", "半押し SW "};
constexpr Text release{"RELEASE SW ", "レリーズ SW "};
constexpr Text main{"MAIN SW ", "メイン SW "};
constexpr Text speed_light{"SB SW ", "SB SW "};
constexpr Text self{"SELF SW ", "セルフ SW "};
constexpr Text rewind{"REWIND SW ", "巻戻し SW "};
constexpr Text back_door{"BACK DOOR SW ", "裏蓋 SW "};
constexpr Text zoom_up{"ZOOM UP SW ", "ｽﾞｰﾑｱｯﾌﾟ SW "};
constexpr Text zoom_down{"ZOOM DOWN SW ", "ｽﾞｰﾑﾀﾞｳﾝ SW "};
}  // namespace switch_name

struct Switch {
    core::Text name;
    int source;  // which of the bytes read holds its bit
    int bit;
};

// Bit i of the result is the source bit of switch i.
std::uint16_t switch_word(std::span<const Switch> switches, std::span<const std::uint8_t> sources);

void show_switch_screen_frame();
// The name, filled with dashes to that width.
void show_switch_caption(int column, int row, core::Text name, int width);
void show_on_off(int column, int row, bool on);

// Shows a switch word, in which a set bit is a switch that is off, five times a second until a key is pressed.
void run_switch_monitor(std::span<const Switch> switches, std::uint16_t (*read_switches)());

}  // namespace common

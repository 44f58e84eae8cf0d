/*
 * Shows the states of a caller's list of switches until a key is pressed. The position in the list
 * fixes both the screen row and the bit of the switch word, so `read_switches` has to build its
 * word in that same order, as `switch_word` does. Captions are drawn once; the loop rewrites just
 * the states beside them.
 */
#include "models/common/switch_monitor.h"

#include "core/arithmetic.h"
#include "core/console.h"
#include "models/common/prompts.h"

namespace common {

using namespace core;
using namespace platform;

namespace {

void show_switch_screen(std::span<const Switch> switches) {
    show_switch_screen_frame();
    for (int row = 3; const Switch& entry : switches) show_switch_caption(1, row++, entry.name, 38);
}

void show_switch_states(std::uint16_t word, int switches) {
    for (int i = 0; i < switches; ++i) {
        // Word 0x0005 shows switches 0 and 2 as OFF and switch 1 as ON.
        const bool off = (word >> i & 1) != 0;
        print_at(40, i + 3, off ? white : yellow, off ? " OFF " : " ON  ");
    }
}

}  // namespace

std::uint16_t switch_word(std::span<const Switch> switches, std::span<const std::uint8_t> sources) {
    std::uint16_t word = 0;
    // The result has 16 bits, so a list can hold at most 16 switches.
    for (int i = 0; const Switch& entry : switches) word = copy_bit(sources[entry.source], entry.bit, word, i++);
    return word;
}

void show_switch_screen_frame() {
    show_screen({
        {1, green, {"SWITCH INFORMATION MONITOR.", "スイッチ状態モニター"}},
        {24, cyan, {"HIT ANY KEY TO RETURN TO MENU.", any_key_line.text.japanese}},
    });
}

void show_switch_caption(int column, int row, Text name, int width) {
    // The dashes go first, since the name is then written over their left part.
    print_at(column, row, white, std::string(width, '-'));
    print_at(column, row, white, name);
}

void show_on_off(int column, int row, bool on) { print_at(column, row, on ? yellow : white, on ? "ON " : "OFF"); }

void run_switch_monitor(std::span<const Switch> switches, std::uint16_t (*read_switches)()) {
    show_switch_screen(switches);
    do {
        show_switch_states(read_switches(), static_cast<int>(switches.size()));
        delay(200ms);
    } while (!poll_key());
}

}  // namespace common

// The one record through which the core reaches a camera, and the settings of the running program.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/link_error.h"
#include "core/outcome.h"
#include "core/text.h"
#include "platform/timing.h"

namespace core {

struct MenuItem {
    platform::Key key;
    Text caption;
    void (*handler)();  // none in the last record, which ends the program
};

// The manners that a program has from the start-up it runs.
struct OutputStyle {
    bool ansi_sequences;  // else colours and clearing go through the console's own calls
    bool hard_copy_in_menu;
    std::array<Text, 3> link_error_lines;
    bool link_error_in_hexadecimal;
    int debug_cell_digits;
};

struct Link {
    LinkError (*send_byte)(std::uint8_t value);
    Received (*recv_byte)();
    LinkError (*hello)();
    platform::Duration frame_pause;
};

struct InputLimit {
    int highest;
    int digits = 0;  // for a prompt that reads digit by digit
};

struct Eeprom {
    std::uint16_t (*read)(std::uint16_t address);
    void (*write)(std::uint16_t address, std::uint16_t data);
    InputLimit address;
    InputLimit data;
};

struct Program {
    Text title;
    Text second_copyright_line = as_is("");
    ColourRole menu_title_role = cyan;
    Text platform_line = as_is("                                       FOR IBM PC/AT DOS/V CLONE.(286-PENTIUM2)");
    Text push_escape{"PUSH ESCAPE KEY TO RETURN TO MENU.", "ESCAPE KEY を押すとメニューへ戻ります。"};
    const OutputStyle& style;
    std::span<const MenuItem, 16> main_menu_items;
    Link link;
    Outcome (*enter)();
    void (*leave)();
    Eeprom eeprom;
};

struct Settings {
    const Program* program = nullptr;
    Language language = Language::english;
    bool debug_mode = false;
    bool monochrome_mode = false;
    bool standard_display = true;
};
inline Settings settings;

inline const Program& program() { return *settings.program; }

}  // namespace core

// A model program from its switches to its exit: start-up, menu loop, and the recovery from link errors.
#pragma once

#include "core/program.h"
#include "platform/program.h"

namespace core {

constexpr OutputStyle ansi_style{
    .ansi_sequences = true,
    .hard_copy_in_menu = true,
    .link_error_lines = {{
        {"***    COMMUNICATION ERROR          ***", "◆     通  信　エ  ラ　ー　          ◆"},
        {"***    RESET POWER SOURCE           ***", "◆ 　  電源をリセットして下さい 。   ◆"},
        {"***    EVACUATING INSPECTION MODE   ***", "◆     検査モードを退避します。      ◆"},
    }},
    .link_error_in_hexadecimal = true,
    .debug_cell_digits = 2,
};

// The entry of the programs with a calibrated link. Returns the exit code.
int main(const Program& model, Language language, platform::Arguments arguments);

// Its three steps, for a program with an entry of its own. The first forgets all that an earlier run has left.
void begin_program(const Program& model, Language language, platform::Arguments switches);
void show_title_screen();
int run_program(void (*startup_screen)());

}  // namespace core

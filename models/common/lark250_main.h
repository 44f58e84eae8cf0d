// The entry and the manners of the LARK 250 and LARK450 programs: interface board only, and no calibration.
#pragma once

#include "core/program.h"
#include "platform/program.h"

namespace common {

constexpr core::OutputStyle direct_style{
    .ansi_sequences = false,
    .hard_copy_in_menu = false,
    .link_error_lines = {{
        {"***    COMMUNICATION ERROR            ***", "◆     通  信  エ  ラ  ー            ◆"},
        {"***    RESET POWER SOURCE             ***", "◆     電源をリセットして下さい 。   ◆"},
        {"***    EVACUATING INSPECTION MODE     ***", "◆     検査モードを退避します。      ◆"},
    }},
    .link_error_in_hexadecimal = false,
    .debug_cell_digits = 4,
};

// Returns the exit code.
int lark250_main(const core::Program& model, core::Language language, platform::Arguments arguments);

void lark250_separator_item();

}  // namespace common

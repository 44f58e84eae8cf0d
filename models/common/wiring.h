// The set-up screen of the cameras whose six wires are soldered on.
#pragma once

#include "core/outcome.h"
#include "core/text.h"

namespace common {

constexpr core::Line solder_instruction{3,
                                        core::white,
                                        {"SOLDER SIX PIECES OF COMMUNICATING CODE ON COMMUNICATING.",
                                         "通信用ランドに６本の通信コードを半田付けして下さい。"}};

core::Outcome lark250_confirm_tool_setup(void (*show_diagram)());

}  // namespace common

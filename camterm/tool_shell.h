// The communication tool's entry: interface search, choice of the model, main menu.
#pragma once

#include "platform/program.h"

namespace camterm {

// The first argument, if there is one, names the model. Returns the exit code.
int tool_main(platform::Arguments arguments);

// How `tool_main` begins: all state as at load, the ports claimed and the screen open.
void open_tool();

}  // namespace camterm

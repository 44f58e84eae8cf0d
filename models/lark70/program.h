// The Lark 70 program.
#pragma once

#include "core/text.h"
#include "platform/program.h"

namespace lark70 {

// Returns the exit code.
int run(core::Language language, platform::Arguments arguments);

}  // namespace lark70

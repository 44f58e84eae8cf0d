// The Lark 300 program.
#pragma once

#include "core/text.h"
#include "platform/program.h"

namespace lark300 {

// Returns the exit code.
int run(core::Language language, platform::Arguments arguments);

}  // namespace lark300

// The LARK450 program.
#pragma once

#include "core/text.h"
#include "platform/program.h"

namespace lark450 {

// Returns the exit code.
int run(core::Language language, platform::Arguments arguments);

}  // namespace lark450

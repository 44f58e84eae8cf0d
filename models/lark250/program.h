// The LARK 250 program. It has no Japanese build.
#pragma once

#include "platform/program.h"

namespace lark250 {

// Returns the exit code.
int run(platform::Arguments arguments);

}  // namespace lark250

// The check and adjustment program for the DL camera family.
#pragma once

namespace dlcheck {

// The constant is the pause after each frame under the AE adjustment menu, in loop passes. Returns the exit code.
int program_start(int build_delay_constant);

}  // namespace dlcheck

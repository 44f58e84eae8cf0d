// The script interpreter: keywords in their order, passes, and the end of a run.
#pragma once

#include "camterm/script_state.h"

namespace camterm {

// Runs the chosen model's AdjustmentScript to its end.
void run_script();

// The same a line at a time, for any text.
void start_script(ScriptSource source);
// Runs the next line, or ends the pass. False once the run is over.
bool step_script();

}  // namespace camterm

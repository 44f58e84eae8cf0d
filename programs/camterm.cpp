// The communication tool.
#include "camterm/tool_shell.h"
#include "programs/launch.h"
#include "sim/wire_camera.h"

// The temporary camera lives until launch() returns, so references to it hold throughout the run.
int main(int argc, char** argv) { return programs::launch(argc, argv, sim::WireCamera{}, camterm::tool_main); }

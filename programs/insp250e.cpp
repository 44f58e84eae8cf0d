/*
 * Starts lark250::run, with a Lark250Camera for the simulated bench.
 */
#include "models/lark250/program.h"
#include "programs/launch.h"
#include "sim/lark250_camera.h"

int main(int argc, char** argv) { return programs::launch(argc, argv, sim::Lark250Camera(), lark250::run); }

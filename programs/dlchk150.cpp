// The DL check program, with a pause of 150 passes after each frame of the AE adjustments.
#include "dlcheck/program.h"
#include "programs/launch.h"
#include "sim/dl_camera.h"

int main(int argc, char** argv) {
    return programs::launch(argc, argv, sim::DlCamera{}, [](auto) { return dlcheck::program_start(150); });
}

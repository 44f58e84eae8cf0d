/*
 * Starts lark300::run in English; the lambda adds the language, since launch() passes only the
 * arguments.
 */
#include "models/lark300/program.h"
#include "programs/launch.h"
#include "sim/lark300_camera.h"

int main(int argc, char** argv) {
    return programs::launch(argc, argv, sim::Lark300Camera(),
                            [](auto arguments) { return lark300::run(core::Language::english, arguments); });
}

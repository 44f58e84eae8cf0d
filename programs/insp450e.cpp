/*
 * Starts lark450::run in English; the lambda adds the language, since launch() passes only the
 * arguments.
 */
#include "models/lark450/program.h"
#include "programs/launch.h"
#include "sim/lark450_camera.h"

int main(int argc, char** argv) {
    return programs::launch(argc, argv, sim::Lark450Camera(),
                            [](auto arguments) { return lark450::run(core::Language::english, arguments); });
}

/*
 * Starts lark70::run in Japanese; the lambda adds the language, since launch() passes only the
 * arguments.
 */
#include "models/lark70/program.h"
#include "programs/launch.h"
#include "sim/lark70_camera.h"

int main(int argc, char** argv) {
    return programs::launch(argc, argv, sim::Lark70Camera(),
                            [](auto arguments) { return lark70::run(core::Language::japanese, arguments); });
}

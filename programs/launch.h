// What every main does: puts together the machine that VELTA_BENCH names, and runs the program on it.
#pragma once

#include <functional>

#include "platform/program.h"
#include "sim/camera.h"

namespace programs {

// The camera is the one that lies on the simulated bench. Returns the exit code.
int launch(int argc, char** argv, sim::Camera&& camera, const std::function<int(platform::Arguments)>& program);

}  // namespace programs

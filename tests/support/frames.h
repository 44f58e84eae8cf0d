// The frames that a camera received, as text that a test can compare.
#pragma once

#include <string>
#include <vector>

#include "sim/camera.h"

namespace test {

// "0A 00 01, 18, ..." for the frames from that one on.
std::string spelled(const std::vector<sim::Frame>& frames, std::size_t first = 0);

}  // namespace test

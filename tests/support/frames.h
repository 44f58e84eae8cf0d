// The frames that a camera received, as text that a test can compare.
#pragma once

#include <string>

#include "sim/camera.h"

namespace test {

// "0A 00 01, 9D, +1000, 18, ..." for the frames from that one on that `wanted` lets through. "+1000" is what the
// program has paused since the last of them, in milliseconds. Each pause is rounded down to fifties, which leaves out
// those that the link makes by itself; three beeps can add fifty.
std::string spelled(const sim::Camera& camera, std::size_t first, bool (*wanted)(const sim::Frame&));

}  // namespace test

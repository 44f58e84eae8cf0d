// How long a program rests between the frames that a camera received, for tests that look closer than a visit's
// record of frames.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "sim/camera.h"

namespace test {

// How much longer the program rests after the first frame that begins with `these` than after the first that begins
// with `those`, before it begins the next frame, in milliseconds.
inline double rests_longer(const sim::Camera& camera, const sim::Frame& these, const sim::Frame& those) {
    const auto rest_after = [&camera](const sim::Frame& start) {
        const auto begins = [&start](const sim::Frame& frame) {
            return std::ranges::mismatch(start, frame).in1 == start.end();
        };
        const auto next = std::ranges::find_if(camera.frames, begins) - camera.frames.begin() + 1;
        EXPECT_LT(next, std::ssize(camera.frames)) << testing::PrintToString(start);
        return next < std::ssize(camera.frames) ? camera.gaps[next] : sim::Duration{};
    };
    return std::chrono::duration<double, std::milli>(rest_after(these) - rest_after(those)).count();
}

}  // namespace test

/*
 * Turns a camera's record of frames and gaps into one line of text.
 */
#include "tests/support/frames.h"

namespace test {

using namespace std::chrono_literals;

std::string spelled(const sim::Camera& camera, std::size_t first, bool (*wanted)(const sim::Frame&)) {
    std::string text;
    int paused = 0;
    for (std::size_t i = first; i < camera.frames.size(); ++i) {
        // Frames left out still add their pauses. Each gap is rounded by itself: 1030 ms counts as
        // 1000, and two of 40 ms as 0.
        paused += static_cast<int>(camera.gaps[i] / 50ms) * 50;
        if (!wanted(camera.frames[i])) continue;
        if (paused > 0) text += platform::format(", +%d", std::exchange(paused, 0));
        text += ',';
        for (const std::uint8_t byte : camera.frames[i]) text += platform::format(" %02X", byte);
    }
    return text.erase(0, 2);
}

}  // namespace test

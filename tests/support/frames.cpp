#include "tests/support/frames.h"

namespace test {

std::string spelled(const std::vector<sim::Frame>& frames, std::size_t first) {
    std::string text;
    for (std::size_t i = first; i < frames.size(); ++i)
        for (const char* gap = text.empty() ? "" : ", "; const std::uint8_t byte : frames[i]) {
            text += platform::format("%s%02X", gap, byte);
            gap = " ";
        }
    return text;
}

}  // namespace test

// Hard copies of the screen: HC_00001.txt, HC_00002.txt and so on, anew in every run.
#pragma once

#include <cstdint>

namespace core {

inline std::uint16_t hard_copy_count = 0;

enum class HardCopy { written = 0, failed = 1 };

HardCopy hard_copy_screen();

}  // namespace core

// The CPU version item, for a camera whose post-hello step reads the version.
#pragma once

#include <array>
#include <cstdint>

#include "core/text.h"

namespace core {

using CpuVersionText = std::array<std::uint8_t, 5>;

constexpr Text cpu_version_caption{"READING OUT THE CPU VERSION.     ", "ＣＰＵバージョン読み込み        "};

// The line that shows the version, with a full stop in the place of each control byte.
void show_cpu_version_line(int row, const CpuVersionText& text);
void show_cpu_version(const CpuVersionText& text);
// `text` is where the post-hello step puts the version.
void show_cpu_version_item(const CpuVersionText& text);

}  // namespace core

// The arithmetic of the Lark 70's AF adjustment: from the counts at six charts to the table that turns counts into
// steps.
#pragma once

#include <array>
#include <cstdint>

namespace lark70 {

// Far to near, each 0 to 1023.
using AfCounts = std::array<std::int16_t, 6>;

struct AfkTable {
    std::array<std::int16_t, 28> AFK;  // entry i is the count at AF step i + 2
    // The camera stores only the entries' low bytes. These are the steps that reach 256, 512 and 768, or else 30.
    std::int16_t AFS01, AFS02, AFS03;
};

AfkTable build_afk_table(const AfCounts& counts);

}  // namespace lark70

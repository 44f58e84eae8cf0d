// The arithmetic of the Lark 300's lens back adjustment.
#pragma once

#include <cstdint>

namespace lark300 {

struct ZoneCorrection {
    float steps;
    int new_word;  // it may lie outside 0 to 65535
};

// A measured value of 9999 means that there was none, and gives the zone's default word.
ZoneCorrection lens_back_new_value(int index, std::uint16_t old_word, std::int16_t measured);

}  // namespace lark300

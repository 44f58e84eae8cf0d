// The arithmetic of the Lark 300's lens back adjustment.
#pragma once

#include <cstdint>
#include <optional>

namespace lark300 {

struct ZoneCorrection {
    float steps;
    std::optional<std::uint16_t> new_word;  // none if it would leave 0 to 65535
};

// A measured value of 9999 means that there was none, and gives the zone's default word.
ZoneCorrection lens_back_new_value(int index, std::uint16_t old_word, std::int16_t measured);

}  // namespace lark300

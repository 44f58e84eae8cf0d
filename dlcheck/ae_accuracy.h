// The AE accuracy adjustment: an offset for each of the two metering zones, and the gain that they share.
#pragma once

#include <optional>

namespace dlcheck {

// A zone reads raw x gain / 128 + offset - 200, in eighths of an EV above LV 3.
struct AeSettings {
    int centre_offset;
    int outer_offset;
    int gain;
    bool operator==(const AeSettings&) const = default;
};

struct AeLevels {
    int centre;
    int outer;
};

// The gain makes the outer zone span 6 EV, and the offsets put both zones at LV 15.
// Nothing if the readings give no gain from 1 to 255.
std::optional<AeSettings> corrected_settings(AeSettings old, AeLevels at_lv9, AeLevels at_lv15);

}  // namespace dlcheck

// All that outlives a screen. The program's entry resets it.
#pragma once

#include <array>
#include <cstdint>

#include "dlcheck/camera_map.h"
#include "dlcheck/model_data.h"

namespace dlcheck {

// An all-adjustment chain has an AF half and an AE half, in either order. The AF items go on to each other by the
// mode and the AE items by the order; the last item of a half looks at the other to see whether a half is still due.
enum class ChainMode { none, af_running, af_due };
enum class ChainOrder { none, ae_running, ae_due };

struct State {
    int build_delay_constant = 0;
    bool camera_connected_flag = false;
    int main_menu_item = 0;
    ChainMode chain_mode = ChainMode::none;
    ChainOrder chain_order = ChainOrder::none;
    float delay_count = 0;  // clock polls in a second
    ModelDataFile model{};
    std::array<std::int16_t, eeprom::cells> eeprom_values{};  // as last read for the technician
};

inline State state;

}  // namespace dlcheck

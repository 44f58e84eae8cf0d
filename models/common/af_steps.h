// The AF displays and the step monitor of the LARK 250 and LARK450 programs, whose distances are in millimetres.
#pragma once

#include <cstdint>

#include "models/common/af_screens.h"

namespace common {

enum class AfMode { inspection, adjustment };

struct AfReading {
    std::int16_t step;
    std::int16_t count;
};

// The two menu entries, for a program's own item loop.
template <void (*item_loop)(AfMode)>
void lark250_af_inspect_item() {
    item_loop(AfMode::inspection);
}
template <void (*item_loop)(AfMode)>
void lark250_af_adjust_item() {
    item_loop(AfMode::adjustment);
}

void show_af_step_chart(core::Text title, AfMode mode);
void lark250_show_chart_distance(const AfStandard& standard);

// These print on the row of that distance index.
void lark250_show_af_window(int index, const AfStandard& standard);
void show_af_steps(int index, int steps);
void lark250_show_good_no_good(int index, int steps, const AfStandard& standard);

// Five shots under a progress bar. Returns the means, which an inspection also shows as they form.
AfReading measure_af_series(int index, AfMode mode, AfReading (*shoot)(),
                            void (*show_debug)(AfReading last, AfReading mean));

void lark250_af_monitor_item(AfReading (*measure_af)());

}  // namespace common

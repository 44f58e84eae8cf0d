// The benchmark's measurements. Each prints its rows, and none judges them.
#pragma once

#include <string>

namespace benchmark {

void report(const std::string& what, const std::string& value);

void measure_read_outs();
void measure_real_time_share();
void measure_link_test();
void measure_pause_overrun();
void measure_poll_cost();
void measure_simulation_speed();
// The built executables lie in that folder.
void measure_processes(const std::string& folder);

}  // namespace benchmark

/*
 * Runs the benchmarks one after another and prints each result as an aligned line, flushed at
 * once; the programs to measure are looked for in the folder of this executable.
 */
#include <cstdio>
#include <filesystem>

#include "tests/benchmark/benchmark.h"

void benchmark::report(const std::string& what, const std::string& value) {
    std::printf("%-58s %s\n", what.c_str(), value.c_str());
    std::fflush(stdout);
}

int main() {
    const std::string folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    benchmark::measure_read_outs();
    benchmark::measure_real_time_share();
    benchmark::measure_link_test();
    benchmark::measure_pause_overrun();
    benchmark::measure_poll_cost();
    benchmark::measure_simulation_speed();
    benchmark::measure_processes(folder);
}

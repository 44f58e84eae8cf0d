/*
 * Puts a machine together from the real ports or a simulated bench, runs the program on it and
 * turns its ending into an exit code. launch() binds the arguments to the program and lets
 * VELTA_BENCH choose the runner. Each runner owns its terminal and destroys it on return, so the
 * final message is printed after that.
 */
#include "programs/launch.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/host/real_clock.h"
#include "platform/host/real_ports.h"
#include "platform/host/real_terminal.h"
#include "platform/host/tty.h"
#include "sim/bench.h"

namespace programs {
namespace {

using namespace platform;

ProgramExit run_on_ports(std::string_view name, const std::function<int()>& program) {
    host::tty::forbid_suspension();  // it would stop the timers that look after an open shutter
    host::RealClock clock;
    host::RealPorts ports;
    host::RealTerminal terminal(name, "");
    return Machine{clock, ports, terminal}.run(program);
}

ProgramExit run_simulated(std::string_view name, sim::Camera& camera, const std::function<int()>& program) {
    host::RealClock wall;
    sim::VirtualClock clock(wall);
    // The bench keeps references to the clock and the camera, so both must outlive it.
    sim::Bench bench(clock, camera);
    host::RealTerminal terminal(name, "simulated camera (VELTA_BENCH=ports drives a real one)");
    return Machine{clock, bench, terminal, [&camera](const Screen& screen) { camera.follow(screen); }}.run(program);
}

}  // namespace

int launch(int argc, char** argv, sim::Camera&& camera, const std::function<int(Arguments)>& program) {
    const std::string_view path = argv[0];
    // Without a slash rfind() gives npos, and npos + 1 is 0, so the whole path is the name.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const auto run = [&] { return program(arguments); };

    const char* setting = std::getenv("VELTA_BENCH");
    // An unset variable means the simulation; an unknown value runs nothing and ends with code 1.
    const std::string_view bench = setting ? setting : "sim";
    const ProgramExit exit = bench == "sim"     ? run_simulated(name, camera, run)
                             : bench == "ports" ? run_on_ports(name, run)
                                                : ProgramExit{1, "VELTA_BENCH must be \"sim\" or \"ports\".\n"};
    std::fputs(exit.message.c_str(), stderr);
    if (const int signal = host::tty::end_signal()) host::tty::die_of(signal);
    return exit.code;
}

}  // namespace programs

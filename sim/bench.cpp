/*
 * Routes port accesses to simulated boards and couples these with the camera. in() and out() both
 * start with access(), which checks the claim and moves the virtual clock. A read then samples the
 * camera's lines at that time, while a write hands the camera the PC's new levels.
 */
#include "sim/bench.h"

#include <stdexcept>

namespace sim {
namespace {

constexpr Port interface_board_base = 0x300;
constexpr Port printer_port_base = 0x378;
constexpr Port com1_base = 0x3F8;
constexpr Port com2_base = 0x2F8;

// Boards begin at multiples of 8, so 0x379 splits into base 0x378 and register 1.
constexpr Port base_of(Port port) { return port & ~7; }
constexpr int register_of(Port port) { return port & 7; }

}  // namespace

std::optional<std::string> Bench::claim(platform::PortRange range) {
    claimed_.push_back(range);
    return std::nullopt;
}

Duration Bench::access(Port port) {
    for (const auto& range : claimed_) {
        if (port < range.first || port > range.last) continue;
        // Each access costs virtual time, so a loop that polls a port also lets the camera get on.
        clock_.wait_until(clock_.now() + platform::port_access_time);
        return clock_.now();
    }
    throw std::logic_error(platform::format("port 0x%X was not claimed", port));
}

std::uint8_t Bench::in(Port port) {
    // access() comes first: it throws for an unclaimed port before the camera is touched.
    const CameraLines lines = camera_.sense(access(port));
    switch (base_of(port)) {
        case interface_board_base: return interface_board_.read(register_of(port), lines);
        case printer_port_base: return printer_port_.read(register_of(port), lines);
        case com1_base: return com1.read(register_of(port), lines, camera_.plugged);
        case com2_base: return com2.read(register_of(port), lines, camera_.plugged);
        default: return 0xFF;
    }
}

void Bench::out(Port port, std::uint8_t value) {
    const Duration time = access(port);
    // The observer hears of the write before the board and the camera do.
    if (on_write) on_write(port, value);
    switch (base_of(port)) {
        case interface_board_base: camera_.drive(time, interface_board_.write(register_of(port), value)); break;
        case printer_port_base: camera_.drive(time, printer_port_.write(register_of(port), value)); break;
        case com1_base:
        case com2_base:
            // A serial write may yield no levels, and then the camera is not driven.
            if (const auto lines = (base_of(port) == com1_base ? com1 : com2).write(register_of(port), value))
                camera_.drive(time, *lines);
            break;
        default: break;
    }
}

}  // namespace sim

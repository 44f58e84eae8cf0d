// The wires to the camera on either cable, the waits on them, and the state of the link.
#pragma once

#include <cstdint>

#include "platform/numbers.h"
#include "platform/ports.h"

namespace core {

enum class Level { low, high };

struct InputLine {
    platform::Port port;
    std::uint8_t mask;
    bool inverted = false;

    constexpr Level level_in(std::uint8_t sample) const {
        return ((sample & mask) != 0) != inverted ? Level::high : Level::low;
    }
    Level read() const { return level_in(platform::in(port)); }
};

// The output port carries the data line and the control line together, so each state of the two is one value.
struct LinkLines {
    platform::PortRange ports;
    platform::Port output;
    std::uint8_t idle;  // also a 1 bit
    std::uint8_t zero_bit;
    std::uint8_t send_request;
    std::uint8_t receive_request;
    std::uint8_t reset;
    InputLine data;
    InputLine clock;
    InputLine busy;

    void write(std::uint8_t value) const { platform::out(output, value); }
};

constexpr LinkLines interface_board{.ports = {0x300, 0x303},
                                    .output = 0x300,
                                    .idle = 3,
                                    .zero_bit = 2,
                                    .send_request = 2,
                                    .receive_request = 0xFE,
                                    .reset = 0,
                                    .data = {0x301, platform::bit(0)},
                                    .clock = {0x301, platform::bit(2)},
                                    .busy = {0x302, platform::bit(0)}};

constexpr LinkLines printer_port{.ports = {0x378, 0x379},
                                 .output = 0x378,
                                 .idle = 0xFC,
                                 .zero_bit = 0xFD,
                                 .send_request = 0x01,
                                 .receive_request = 0x01,
                                 .reset = 0x03,
                                 .data = {0x379, platform::bit(7), true},
                                 .clock = {0x379, platform::bit(6)},
                                 .busy = {0x379, platform::bit(3)}};

enum class LinkMode { board = 0, printer = 2 };

// Values of `long_busy_command`, each of which gives the next byte sent another final phase.
constexpr int busy_without_end = 201;
constexpr int busy_charging = 168;

struct LinkState {
    LinkMode mode = LinkMode::board;
    std::int32_t G_ret = 0;  // the calibrated time-out, in polls
    int long_busy_command = 0;
    bool no_busy_wait = false;
};
inline LinkState link_state;

inline bool on_printer_port() { return link_state.mode == LinkMode::printer; }
inline const LinkLines& cable() { return on_printer_port() ? printer_port : interface_board; }

using Polls = std::int64_t;

// False if the line has not come to that level in so many polls.
inline bool await(const InputLine& line, Level level, Polls polls) {
    for (; polls > 0; --polls)
        if (line.read() == level) return true;
    return false;
}

// False if it has not come to that level in so many milliseconds.
bool await_timed(const InputLine& line, Level level, int milliseconds);

// The time-out for a machine that reads the clock so many times in 2 s.
constexpr std::int32_t timeout_polls(std::int64_t readings) {
    return readings > INT32_MAX / 40 ? INT32_MAX : static_cast<std::int32_t>(readings * 40);
}

// Takes those 2 s, with interrupts disabled.
std::int32_t calibrate_timeout();

void init_ppi();
void link_reset_lines();

}  // namespace core

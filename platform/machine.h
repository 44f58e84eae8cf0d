// The parts that a PC is put together from. Only a launcher or a test needs this; programs use the free functions.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "platform/keyboard.h"
#include "platform/ports.h"
#include "platform/program.h"
#include "platform/screen.h"
#include "platform/timing.h"

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Local time since 1970. It never steps.
    virtual Duration now() = 0;
    virtual void wait_until(Duration time) = 0;
};

class Bus {
public:
    virtual ~Bus() = default;
    // Returns why not, if the ports are refused.
    virtual std::optional<std::string> claim(PortRange range) = 0;
    virtual std::uint8_t in(Port port) = 0;
    virtual void out(Port port, std::uint8_t value) = 0;
    virtual void hold_interrupts(bool held) = 0;
};

class Terminal {
public:
    static constexpr Duration forever = Duration::max();

    virtual ~Terminal() = default;
    // Returns why not, if it cannot be used.
    virtual std::optional<std::string> open() = 0;
    virtual void show(const Screen& screen) = 0;
    virtual void sound(int hertz) = 0;
    // Adds the keys typed so far, waiting no longer than `patience` for the first. Returns how long it waited.
    virtual Duration collect_keys(std::deque<Key>& keys, Duration patience) = 0;
    // The signal that has asked the program to end, or 0. Once there is one, nothing waits for a key.
    virtual int end_signal() { return 0; }
};

struct Machine {
    Clock& clock;
    Bus& bus;
    Terminal& terminal;
    std::function<void(const Screen&)> onlooker{};  // is shown whatever the terminal is shown
    Screen screen{};

    // Runs a program, for which this is then the PC behind the free functions.
    ProgramExit run(const std::function<int()>& program);
};

}  // namespace platform

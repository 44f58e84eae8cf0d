// The I/O ports of an x86 PC under Linux.
#pragma once

#include <csignal>

#include "platform/machine.h"

namespace platform::host {

class RealPorts final : public Bus {
public:
    // Also locks them for as long as the process lives, so that no second program drives the same lines.
    std::optional<std::string> claim(PortRange range) override;
    std::uint8_t in(Port port) override;
    void out(Port port, std::uint8_t value) override;
    // No process may disable interrupts. The nearest thing is to hold signals back and run at real-time priority.
    void hold_interrupts(bool held) override;

private:
    // Who holds any of the ports, if another process does.
    std::optional<std::string> lock(PortRange range);

    int lock_file_ = -1;  // open until the process ends, since closing it would let go of the locks
    sigset_t usual_signals_{};
    bool memory_locked_ = false;
    bool priority_raised_ = false;
};

}  // namespace platform::host

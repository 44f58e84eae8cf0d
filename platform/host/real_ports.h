// The I/O ports of an x86 PC under Linux.
#pragma once

#include <csignal>

#include "platform/machine.h"

namespace platform::host {

class RealPorts final : public Bus {
public:
    std::optional<std::string> claim(PortRange range) override;
    std::uint8_t in(Port port) override;
    void out(Port port, std::uint8_t value) override;
    // No process may disable interrupts. The nearest thing is to hold signals back and run at real-time priority.
    void hold_interrupts(bool held) override;

private:
    sigset_t usual_signals_{};
    bool memory_locked_ = false;
    bool priority_raised_ = false;
};

}  // namespace platform::host

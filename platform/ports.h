// The PC's I/O ports and its interrupt flag.
#pragma once

#include <cstdint>

namespace platform {

using Port = std::uint16_t;

struct PortRange {
    Port first;
    Port last;
};

// The real-time clock. The machine answers these two itself, so they need no claim.
constexpr Port rtc_index_port = 0x70;
constexpr Port rtc_data_port = 0x71;

// A program claims the ports it will use before it opens the screen. A refusal ends it with exit code 1.
void claim_ports(PortRange range);

std::uint8_t in(Port port);
void out(Port port, std::uint8_t value);

// Interrupts are disabled while one of these lives. Nothing inside it may allocate, throw or wait for a key.
// It may begin with a rest that the ones before it have earned.
class InterruptGuard {
public:
    InterruptGuard();
    ~InterruptGuard();
    InterruptGuard(const InterruptGuard&) = delete;
    InterruptGuard& operator=(const InterruptGuard&) = delete;
};

// Sleeps what the guards before have earned, if it has come to enough for a rest. A guard does so as it begins; a link
// whose guard begins in the middle of a handshake does so before the handshake instead.
void rest_between_guards();

}  // namespace platform

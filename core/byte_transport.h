// One byte to or from the camera: a request, its acknowledge on the busy line, then eight bits under the camera's
// clock, least significant first.
#pragma once

#include "core/link_error.h"
#include "core/link_lines.h"

namespace core {

// The link with calibrated time-outs, on the board or the printer port.
LinkError SendByte(std::uint8_t value);
Received RecvByte();

inline Polls handshake_polls() { return Polls{link_state.G_ret} + 1; }

// The two phases in which a camera's sender may differ from `SendByte`.
struct SenderPhases {
    bool (*await_acknowledge)();
    LinkError (*final_busy_phase)();
};
LinkError send_byte_with(const SenderPhases& phases, std::uint8_t value);
LinkError final_busy_phase();

// The middle of a byte, which is alike for every camera. Interrupts must be disabled.
struct ByteTiming {
    const LinkLines& lines;
    Polls polls;
    Polls clock_polls;
};
// From the camera's acknowledge until it is busy with the byte.
LinkError shift_out(const ByteTiming& timing, std::uint8_t value);
// From the request to the end of the byte.
Received shift_in(const ByteTiming& timing, LinkError no_clock_fall, LinkError no_clock_rise);

}  // namespace core

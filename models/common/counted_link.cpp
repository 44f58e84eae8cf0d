/*
 * Moves single bytes to and from the camera by a handshake on the busy line, with the waits
 * bounded by poll counts. Both directions pause, take an InterruptGuard for the rest of the
 * exchange and go through await_ready, which idles the lines until busy is low. The LinkError
 * tells at which stage an exchange stopped.
 */
#include "models/common/counted_link.h"

#include "core/byte_transport.h"

namespace common {

using namespace core;
using namespace platform;

namespace {

bool await_ready(const CountedLink& link) {
    link.lines.write(link.lines.idle);
    if (!await(link.lines.busy, Level::low, link_polls)) return false;
    delay(link.pause_before_request);
    return true;
}

}  // namespace

LinkError send_byte(const CountedLink& link, std::uint8_t value) {
    const LinkLines& lines = link.lines;
    delay(5ms);
    const InterruptGuard guard;
    if (!await_ready(link)) return LinkError::send_ready;
    lines.write(lines.send_request);
    if (!await(lines.busy, Level::high, link_polls)) return LinkError::send_acknowledge;
    const LinkError error = shift_out({lines, link_polls, link_polls}, value);
    if (error != LinkError::none || link_state.no_busy_wait) return error;
    // The camera gets three times the usual limit, 3,000,000 polls, to drop busy after the last
    // bit.
    return await(lines.busy, Level::low, 3 * link_polls) ? LinkError::none : LinkError::send_finish;
}

Received recv_byte(const CountedLink& link) {
    delay(5ms);
    const InterruptGuard guard;
    if (!await_ready(link)) return {LinkError::receive_ready};
    return shift_in({link.lines, link_polls, link_polls}, LinkError::receive_clock_fall, LinkError::receive_clock_rise);
}

void idle_link_lines() {
    for (int i = 0; i < 3; ++i) {
        interface_board.write(interface_board.idle);
        delay(20ms);
    }
}

}  // namespace common

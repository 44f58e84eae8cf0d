/*
 * Opens the conversation with the camera by driving the lines through the levels of a pattern and
 * waiting for the camera's answer to each step. Each wait has its own error, which tells how far
 * the handshake came.
 */
#include "core/hello.h"

#include "core/byte_transport.h"
#include "core/console.h"

namespace core {

using namespace platform;

namespace {

// Data and clock come in through one port, so a poll is one read.
bool await_data_or_clock(const LinkLines& lines, Polls polls) {
    for (; polls > 0; --polls) {
        const std::uint8_t sample = in(lines.data.port);
        // Both levels come from the same sample, so a short pulse on either line is judged at one
        // moment.
        if (lines.data.level_in(sample) == Level::high || lines.clock.level_in(sample) == Level::high) return true;
    }
    return false;
}

LinkError handshake(const HelloPattern& pattern) {
    const LinkLines& lines = cable();
    const Polls polls = handshake_polls();
    // Held through the whole handshake, its long pauses included.
    const InterruptGuard guard;
    lines.write(pattern.pulse);
    delay(500ms);
    lines.write(pattern.call);
    if (!await_data_or_clock(lines, polls)) return LinkError::hello_102;
    if (!await(lines.data, Level::low, polls)) return LinkError::hello_104;
    delay(1ms);
    lines.write(pattern.answer);
    if (!await(lines.data, Level::high, polls)) return LinkError::hello_106;
    delay(1ms);
    lines.write(pattern.release);
    if (!await(lines.busy, Level::high, polls)) return LinkError::receive_close;
    // Optional: without it the release level stays on the lines to the end.
    if (pattern.close) lines.write(*pattern.close);
    if (!await(lines.busy, Level::low, polls)) return LinkError::receive_finish;
    delay(200ms);
    return LinkError::none;
}

}  // namespace

LinkError send_hello_with(const HelloPattern& pattern) {
    const LinkError error = handshake(pattern);
    // Printed only after handshake has returned and its interrupt guard has ended.
    if (error == LinkError::none && settings.debug_mode) print_at(1, 1, white, "SendHello() is OK.");
    return error;
}

LinkError SendHello() {
    const LinkLines& lines = cable();
    return send_hello_with(
        {.pulse = lines.reset, .call = lines.idle, .answer = lines.send_request, .release = lines.idle});
}

}  // namespace core

/*
 * Moves single bytes between the program and the camera by polling the link's lines while the
 * camera drives the clock. A send raises its request, waits for the acknowledge, hands the bits to
 * shift_out and ends with a busy phase; a receive runs wholly in shift_in. A wait that runs out
 * ends the byte at once with the error of its phase. The send's end also depends on link_state,
 * where a long-busy command may have been noted beforehand.
 */
#include "core/byte_transport.h"

#include <array>
#include <utility>

#include "platform/timing.h"

namespace core {

using namespace platform;

namespace {

constexpr int longest_busy_ms = 30'000;

ByteTiming calibrated_timing() { return {cable(), handshake_polls(), 65'535}; }

// Polls before each pause, so an acknowledge that is already there costs no delay. 2001 polls with
// 1 ms after each make about two seconds.
bool await_acknowledge_for_2s() {
    for (int poll = 0; poll < 2001; ++poll) {
        if (cable().busy.read() == Level::high) return true;
        delay(1ms);
    }
    return false;
}

}  // namespace

// The line levels are worked out before the first clock edge, which leaves only a table read
// between a falling edge and its write. The value 0x05 gives idle, zero_bit, idle and then five
// times zero_bit.
LinkError shift_out(const ByteTiming& timing, std::uint8_t value) {
    const auto& [lines, polls, clock_polls] = timing;
    std::array<std::uint8_t, 8> bit_lines{};
    for (int i = 0; i < 8; ++i) bit_lines[i] = value & bit(i) ? lines.idle : lines.zero_bit;

    lines.write(lines.idle);
    if (!await(lines.busy, Level::low, polls)) return LinkError::send_release;
    for (const std::uint8_t bit_line : bit_lines) {
        if (!await(lines.clock, Level::low, clock_polls)) return LinkError::send_clock_fall;
        lines.write(bit_line);
        if (!await(lines.clock, Level::high, clock_polls)) return LinkError::send_clock_rise;
    }
    lines.write(lines.idle);
    return await(lines.busy, Level::high, polls) ? LinkError::none : LinkError::send_close;
}

Received shift_in(const ByteTiming& timing, LinkError no_clock_fall, LinkError no_clock_rise) {
    const auto& [lines, polls, clock_polls] = timing;
    lines.write(lines.receive_request);
    if (!await(lines.busy, Level::high, polls)) return {LinkError::receive_acknowledge};
    lines.write(lines.idle);
    if (!await(lines.busy, Level::low, polls)) return {LinkError::receive_release};

    std::uint8_t value = 0;
    for (int i = 0; i < 8; ++i) {
        if (!await(lines.clock, Level::low, clock_polls)) return {no_clock_fall};
        if (!await(lines.clock, Level::high, clock_polls)) return {no_clock_rise};
        // Data is sampled after the rising edge. Highs on the first and third clocks alone give
        // 0x05.
        if (lines.data.read() == Level::high) value |= bit(i);
    }
    lines.write(lines.idle);
    if (!await(lines.busy, Level::high, polls)) return {LinkError::receive_close};
    if (!await(lines.busy, Level::low, polls)) return {LinkError::receive_finish};
    return {LinkError::none, value};
}

LinkError final_busy_phase() {
    int& command = link_state.long_busy_command;
    // Either noted command is cleared here, so its special ending applies to one byte only. The
    // first returns without waiting, the other waits up to 30 s and reports send_release instead
    // of send_finish.
    if (command == busy_without_end || command == busy_charging) {
        if (std::exchange(command, 0) == busy_without_end) return LinkError::none;
        return await_timed(cable().busy, Level::low, longest_busy_ms) ? LinkError::none : LinkError::send_release;
    }
    if (link_state.no_busy_wait) return LinkError::none;
    return await_timed(cable().busy, Level::low, longest_busy_ms) ? LinkError::none : LinkError::send_finish;
}

LinkError send_byte_with(const SenderPhases& phases, std::uint8_t value) {
    delay(5ms);
    // Taken after the pause and held until the return, so it covers the final busy phase too.
    const InterruptGuard guard;
    cable().write(cable().send_request);
    if (!phases.await_acknowledge()) return LinkError::send_acknowledge;
    const LinkError error = shift_out(calibrated_timing(), value);
    return error != LinkError::none ? error : phases.final_busy_phase();
}

LinkError SendByte(std::uint8_t value) { return send_byte_with({await_acknowledge_for_2s, final_busy_phase}, value); }

Received RecvByte() {
    delay(5ms);
    const InterruptGuard guard;
    // This receiver reports a missing clock edge with the numbers of its opening handshake.
    return shift_in(calibrated_timing(), LinkError::receive_acknowledge, LinkError::receive_release);
}

}  // namespace core

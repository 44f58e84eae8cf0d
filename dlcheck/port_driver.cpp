#include "dlcheck/port_driver.h"

#include <array>

#include "platform/keyboard.h"
#include "platform/numbers.h"

namespace dlcheck {
namespace {

using namespace platform;
using enum FrameStatus;

constexpr Port port_a = 0x300;
constexpr Port port_b = 0x301;
constexpr Port port_c = 0x302;
constexpr Port control_port = 0x303;

// Port A and the upper half of C are outputs; B and the lower half of C are inputs.
constexpr std::uint8_t control_word = 0x83;

// Port A, whose bit 0 is the PC line.
constexpr std::uint8_t pc_low = 0x00;
constexpr std::uint8_t pc_high = 0x01;
constexpr std::uint8_t pc_idle = 0xFF;

// A level of one of the camera's lines. Calling it reads the port once and says whether the line is there.
struct Level {
    Port port;
    std::uint8_t mask;
    bool high;

    bool operator()() const { return ((in(port)&mask) != 0) == high; }
};

constexpr Level camera_high{port_b, bit(0), true};
constexpr Level camera_low{port_b, bit(0), false};
constexpr Level clock_high{port_b, bit(2), true};
constexpr Level clock_low{port_b, bit(2), false};
constexpr Level lid_open{port_c, bit(0), true};
constexpr Level lid_closed{port_c, bit(0), false};

constexpr int line_polls = 65535;
constexpr int send_clock_polls = 36863;
constexpr int ready_checks = 15;

void settle_delay() { settle_loop(63); }

// The reading rule: a level counts when two reads in a row show it.
bool steady(const auto& level) {
    const bool first = level();
    return first && level();
}

// Each read of the other level costs a poll. Returns the polls that are left: none if the level never came.
int await(const auto& level, int polls) {
    while (polls > 0 && !steady(level)) --polls;
    return polls;
}

// The same with a value on port A, which is written again after each read of the other level.
int drive_and_await(std::uint8_t value, Level level, int polls) {
    const auto level_or_drive = [&] {
        if (level()) return true;
        out(port_a, value);
        return false;
    };
    out(port_a, value);
    return await(level_or_drive, polls);
}

struct HandshakeErrors {
    FrameStatus not_ready;
    FrameStatus unsteady;
    FrameStatus no_acknowledge;
};

// Once it has the request the camera clocks on, so a byte is guarded from there. The wait for a lid is not, and a
// rest that the guards have earned comes before the camera is awaited, never between its ready and the request.
using ByteGuard = std::optional<InterruptGuard>;

// Before each byte, in either direction: the camera is ready (low), the PC requests (low), the camera acknowledges.
FrameStatus byte_handshake(HandshakeErrors errors, Patience& patience, ByteGuard& guard) {
    for (int retries = ready_checks; retries > 0; guard.reset()) {
        rest_between_guards();
        for (int polls = line_polls;;) {
            polls = await(camera_low, polls);
            if (polls == 0) return errors.not_ready;
            if (steady(lid_closed)) break;
            if (patience.exhausted()) return errors.not_ready;
        }
        guard.emplace();
        if (!steady(camera_low)) {
            --retries;
            continue;
        }
        if (!drive_and_await(pc_low, camera_high, line_polls)) return errors.no_acknowledge;
        if (steady(lid_closed)) return done;
        if (patience.exhausted()) return errors.not_ready;
    }
    return errors.unsteady;
}

FrameStatus send_bits(std::uint8_t byte) {
    for (int number = 7; number >= 0; --number) {
        if (!await(clock_high, send_clock_polls)) return send_no_clock;
        if (!drive_and_await(byte & bit(number) ? pc_high : pc_low, clock_low, send_clock_polls)) return send_no_clock;
    }
    return done;
}

std::optional<bool> agreed_camera_level() {
    for (int polls = line_polls; polls > 0; --polls) {
        const bool first = camera_high();
        if (camera_high() == first) return first;
    }
    return std::nullopt;
}

Reply receive_bits() {
    std::uint8_t byte = 0;
    for (int number = 7; number >= 0; --number) {
        if (!await(clock_high, line_polls) || !await(clock_low, line_polls)) return {receive_no_clock};
        const std::optional<bool> level = agreed_camera_level();
        if (!level) return {receive_noise};
        if (*level) byte |= bit(number);
    }
    return {done, byte};
}

FrameStatus frame_send_byte(std::uint8_t byte, Patience& patience) {
    ByteGuard guard;
    FrameStatus status = byte_handshake({send_not_ready, send_unsteady, send_no_acknowledge}, patience, guard);
    if (status == done) status = send_bits(byte);
    settle_delay();
    out(port_a, pc_idle);
    return status;
}

Reply frame_recv_byte(Patience& patience) {
    ByteGuard guard;
    Reply reply{byte_handshake({receive_not_ready, receive_unsteady, receive_no_acknowledge}, patience, guard)};
    if (reply.status == done) reply = receive_bits();
    out(port_a, pc_idle);
    return reply;
}

struct WireFrame {
    std::array<std::uint8_t, 3> bytes{};
    int count = 0;
    bool answered = false;
    FrameStatus status = done;  // once it has gone out
};

WireFrame frame_build(Frame frame) {
    const auto addressed = [&](int code) {
        return std::array{low_byte(code + (frame.address >> 8 & 0x0F)), low_byte(frame.address), low_byte(frame.data)};
    };
    switch (static_cast<FrameKind>(static_cast<int>(frame.kind) & 7)) {
        case FrameKind::write_cell: return {.bytes = addressed(0x20), .count = 3};
        case FrameKind::write_byte: return {.bytes = addressed(0x30), .count = 3};
        case FrameKind::read_cell: return {.bytes = addressed(0x40), .count = 2, .answered = true};
        case FrameKind::read_byte: return {.bytes = addressed(0x50), .count = 2, .answered = true};
        case FrameKind::execute: return {.bytes = {0x60}, .count = 1};
        case FrameKind::leave: return {.bytes = {0x80}, .count = 1, .status = left};
    }
    return {.status = unknown_kind};
}

Key esc_key_poll() { return key_waiting() ? read_key() : 0; }

}  // namespace

void port_init() {
    out(control_port, control_word);
    out(port_c, 0x00);
    out(port_a, pc_high);
}

FrameStatus wakeup_handshake() {
    const auto settled_camera_low = [] {
        settle_delay();
        return camera_low();
    };
    if (!await(lid_open, line_polls)) return lid_not_open;
    while (!steady(lid_closed))
        if (esc_key_poll() == key_esc) return escaped;
    if (!await(camera_high, line_polls)) return no_wakeup_answer;
    if (!await(settled_camera_low, line_polls)) return wakeup_unfinished;
    if (!drive_and_await(pc_low, camera_high, line_polls)) return wakeup_unfinished;
    out(port_a, pc_idle);
    return done;
}

Reply transfer_frame(Frame frame, Patience& patience) {
    const WireFrame wire = frame_build(frame);
    for (int i = 0; i < wire.count; ++i)
        if (const FrameStatus status = frame_send_byte(wire.bytes[i], patience); status != done) return {status};
    return wire.answered ? frame_recv_byte(patience) : Reply{wire.status};
}

bool lines_idle() { return steady(camera_low) && steady(lid_closed) && steady(camera_low); }

void set_bulb_hold_line(bool held) { out(port_c, held ? bit(7) : 0x00); }

}  // namespace dlcheck

// The port driver: the only code that touches the interface card's 8255.
#pragma once

#include <cstdint>

#include "dlcheck/camera_map.h"
#include "dlcheck/waits.h"
#include "platform/ports.h"

namespace dlcheck {

constexpr platform::PortRange interface_card{0x300, 0x303};

// Only the low three bits count.
enum class FrameKind : std::int16_t { write_cell = 1, write_byte, read_cell, read_byte, execute, leave };

// The communication error screen shows these numbers.
enum class FrameStatus : std::uint8_t {
    done = 0,
    lid_not_open = 1,
    no_wakeup_answer = 2,
    wakeup_unfinished = 3,
    send_not_ready = 4,
    send_unsteady = 5,
    send_no_acknowledge = 6,
    send_no_clock = 7,
    receive_not_ready = 8,
    receive_unsteady = 9,
    receive_no_acknowledge = 10,
    receive_no_clock = 11,
    receive_noise = 16,
    unknown_kind = 0x80,
    escaped = 0xF0,
    left = 0xFF,
};

struct Frame {
    FrameKind kind;
    Address address = 0;  // the low twelve bits go out
    int data = 0;         // the low eight
};

struct Reply {
    FrameStatus status;
    std::uint8_t result = 0;  // of a read frame whose byte came whole
};

void port_init();

// The lid must be open. Waits for it to be closed, or for Esc, and then for the camera to wake.
FrameStatus wakeup_handshake();

// An open lid holds the frame up for as long as the patience lasts.
Reply transfer_frame(Frame frame, Patience& patience);

// One look: whether the camera is ready and its lid closed.
bool lines_idle();

void set_bulb_hold_line(bool held);

}  // namespace dlcheck

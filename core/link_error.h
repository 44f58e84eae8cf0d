// The numbers of the link errors, and the way from a failed link step back to the menu.
#pragma once

#include <cstdint>

namespace core {

// Each names the wait that ran out.
enum class LinkError : std::int16_t {
    none = 0,
    end_command = 99,

    // What these six wait for differs from camera to camera: see each hello.
    hello_100 = 100,
    hello_102 = 102,
    hello_104 = 104,
    hello_106 = 106,
    hello_108 = 108,
    hello_110 = 110,

    receive_ready = 804,
    receive_acknowledge = 806,
    receive_release = 808,
    receive_clock_fall = 810,
    receive_clock_rise = 812,
    receive_close = 814,
    receive_finish = 816,

    send_ready = 900,
    send_acknowledge = 902,
    send_release = 904,
    send_clock_fall = 906,
    send_clock_rise = 908,
    send_close = 910,
    send_finish = 912,
};

struct Received {
    LinkError error;
    std::uint8_t value = 0;
};

// What the menu loop catches.
struct LinkFailure {
    LinkError error;
};

// Abandons the running menu item. Nothing more is sent to the camera.
[[noreturn]] inline void link_error_jump(LinkError error) { throw LinkFailure{error}; }

inline void jump_on(LinkError error) {
    if (error != LinkError::none) link_error_jump(error);
}

}  // namespace core

// The hello of the link with calibrated time-outs.
#pragma once

#include <cstdint>
#include <optional>

#include "core/link_error.h"

namespace core {

// What the PC writes, in this order.
struct HelloPattern {
    std::uint8_t pulse;  // held for 500 ms
    std::uint8_t call;
    std::uint8_t answer;
    std::uint8_t release;
    std::optional<std::uint8_t> close{};  // once the camera is busy
};

LinkError send_hello_with(const HelloPattern& pattern);

LinkError SendHello();
inline LinkError link_hello() { return SendHello(); }

}  // namespace core

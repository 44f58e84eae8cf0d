// The byte transport of the LARK 250 and the LARK450: on the interface board, with fixed poll counts as time-outs.
#pragma once

#include "core/link_error.h"
#include "core/link_lines.h"
#include "platform/timing.h"

namespace common {

constexpr core::Polls link_polls = 1'000'000;

struct CountedLink {
    core::LinkLines lines;  // `busy` is high while the camera is busy, whatever the level on the wire
    platform::Duration pause_before_request;
};

core::LinkError send_byte(const CountedLink& link, std::uint8_t value);
core::Received recv_byte(const CountedLink& link);

void idle_link_lines();

}  // namespace common

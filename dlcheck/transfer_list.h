// Frame lists and their executor, through which every camera access goes.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "dlcheck/port_driver.h"

namespace dlcheck {

constexpr Frame write_cell(Address address, int data) { return {FrameKind::write_cell, address, data}; }
constexpr Frame write_byte(Address address, int data) { return {FrameKind::write_byte, address, data}; }
constexpr Frame read_cell(Address address) { return {FrameKind::read_cell, address}; }
constexpr Frame read_byte(Address address) { return {FrameKind::read_byte, address}; }
constexpr Frame execute_frame{FrameKind::execute};
constexpr Frame leave_frame{FrameKind::leave};

// Thrown when the link is given up. The names are those of the error screen; outside a list both counters are 0.
struct LinkFailure {
    int NUMC;   // the frame, from 1
    int NUMC1;  // the try; 4 when all three have failed
    FrameStatus E;
};

// Returns once a try has sent the whole list, with each frame's reply byte in `results`.
void run_transfer_list(std::span<const Frame> transfer_list, std::span<std::uint8_t> results);

// const auto [high, low] = run_transfer_list({read_byte(0x1E6), read_byte(0x1EA)});
template <std::size_t count>
std::array<std::uint8_t, count> run_transfer_list(const Frame (&transfer_list)[count]) {
    static_assert(count <= 30);
    std::array<std::uint8_t, count> results{};
    run_transfer_list(transfer_list, results);
    return results;
}

void wait_lines_idle();

}  // namespace dlcheck

// CAMWIRE, the link driver: bytes under the camera's clock, on the handshake lines of a serial port.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/ports.h"

namespace camterm {

constexpr std::string_view wire_banner = "CAMWIRE V.1.32  ";

constexpr platform::PortRange com1_ports{0x3F9, 0x3FE};
constexpr platform::PortRange com2_ports{0x2F9, 0x2FE};

enum class WireStatus : std::uint8_t {
    done = 0,
    refused = 1,        // no interface, or a bad count; no line has changed
    no_camera = 3,      // the interface alone answers; no line has changed
    never_idle = 0x10,  // DCD did not go low; nothing was sent
    byte_broken = 0x12,
    send_late = 0x13,
    receive_late = 0x14,
    end_late = 0x15,  // every byte was moved, but DCD did not go low afterwards
};

// The most bytes that one transaction moves, both ways together.
constexpr int wire_capacity = 256;

// A word holds one byte. All callers share the buffers, and what a transaction does not use stays in them.
using WireBuffer = std::array<std::uint16_t, wire_capacity>;
inline WireBuffer wire_tx_buffer;
inline WireBuffer wire_rx_buffer;

// Puts the driver and its buffers into the state that a program starts with. Touches no port.
void wire_load();

constexpr int wire_not_found = -1;

// Calibrates the debounce and looks for the interface, which must have no camera on it. Returns 0 if it is there.
int wire_init();

WireStatus wire_transfer(int tx_count, int rx_count);

// Leaves the lines at rest and switches the interface off.
void wire_close();

// Both forget the interface, and so return `wire_not_found`.
int wire_reset();
int wire_select_com1();

// DCD in bit 15, RI in bit 14 and CTS in bit 12; 0 while the driver is not active.
std::uint16_t wire_line_status();

void wire_print_hex(std::uint16_t value);

// Entry points at which this driver has nothing to do.
inline void wire_shutdown_hook(int /*code*/) {}
inline void wire_spare_1() {}
inline void wire_spare_2() {}
inline void wire_spare_3() {}

}  // namespace camterm

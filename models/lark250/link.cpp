/*
 * Connects the camera's wire protocol to the shared frame code. The byte functions run the counted
 * link with this camera's line settings, while the hello drives the lines directly. RAM and EEPROM
 * access is built on top, as short frames of a code, an address byte and, for writes, a data byte.
 * Entering inspection mode adds the tool diagram and its confirmation.
 */
#include "models/lark250/link.h"

#include "core/frames.h"
#include "core/inspection_mode.h"
#include "core/setup_screens.h"
#include "models/common/counted_link.h"
#include "models/common/wiring.h"

namespace lark250 {

using namespace common;
using namespace core;
using namespace platform;

namespace {

// Starts from the interface board's lines and changes what differs for this camera: the request
// value for receiving and the sense of the busy line.
constexpr CountedLink link = [] {
    LinkLines lines = interface_board;
    lines.receive_request = 2;
    lines.busy.inverted = true;
    return CountedLink{.lines = lines, .pause_before_request = 10ms};
}();

void lark250_show_tool_diagram() {
    show_connection_diagram(solder_instruction,
                            {
                                "---+                                                ",
                                "   |                +---------------------------+   ",
                                "---------------+    |5@    4@    3@    2@    1@ |   ",
                                "LCD|  CAMERA   |    | |                       | |   ",
                                "---+           |    | |  CONNECTOR            | |--+",
                                " 6 8 5 1 9 7   |    | |                       | |  |",
                                " @ @ @ @ @ @   |    | | 9@    8@    7@    6@  | |  |",
                                "-|-|-|-|-|-|---+    +-|--|-----|-----|-----|--|-+  |",
                                " | | | | | |          |  |     |     |     |  |    |",
                                " | | | | | +----------|--|-----|-----+     |  |    |",
                                " | | | | +------------|--+     |           |  |    |",
                                " | | | +--------------|--------|-----------|--+    |",
                                " | | +----------------+        |           |       |",
                                " | +---------------------------+           |       |",
                                " +-----------------------------------------+       |",
                                "                                                   |",
                            },
                            as_is("OLD"));
}

// This camera needs nothing between the hello and the rest of the entry, so the step just lets it
// continue.
AfterHello lark250_post_hello_step() { return AfterHello::go_on; }

}  // namespace

LinkError lark250_SendByte(std::uint8_t value) { return send_byte(link, value); }

Received lark250_RecvByte() { return recv_byte(link); }

// Each wait answers the step before it: data goes high, then low, then high again after the write
// of 2, and busy dips low and returns high after the last write. Each wait that fails has its own
// error code, which tells at which step the camera stopped answering.
LinkError lark250_SendHello() {
    // The raw lines are used here because link inverts busy, which would turn the meaning of the
    // last two waits round.
    const LinkLines& wire = interface_board;  // the levels below are those on the wire
    calibrate_timeout();                      // for its 2 s only
    wire.write(0);
    delay(100ms);
    wire.write(3);
    if (!await_timed(wire.data, Level::high, 3000)) return LinkError::hello_100;
    if (!await(wire.data, Level::low, link_polls)) return LinkError::hello_102;
    wire.write(2);
    if (!await(wire.data, Level::high, link_polls)) return LinkError::hello_104;
    wire.write(3);
    if (!await(wire.busy, Level::low, link_polls)) return LinkError::hello_106;
    if (!await(wire.busy, Level::high, link_polls)) return LinkError::hello_108;
    return LinkError::none;
}

Outcome lark250_enter_inspection_mode() {
    return enter_inspection_mode({.board_before_screens = true,
                                  .confirm = [] { return lark250_confirm_tool_setup(lark250_show_tool_diagram); },
                                  .post_hello_step = lark250_post_hello_step});
}

// Address and data arrive as 16 bits, but their low bytes are what goes out: data 0x1FF is sent as
// 0xFF.
void lark250_ram_write(std::uint16_t address, std::uint16_t data) {
    exchange_frame({ram_write_code, low_byte(address), low_byte(data)});
}

void lark250_eeprom_write(std::uint16_t address, std::uint16_t data) {
    exchange_frame({eeprom_write_code, low_byte(address), low_byte(data)});
}

std::uint8_t lark250_ram_read(std::uint16_t address) { return request_byte({ram_read_code, low_byte(address)}); }

// The camera answers with one byte, so the wider return type still carries 0 to 255.
std::uint16_t lark250_eeprom_read(std::uint16_t address) { return request_byte({eeprom_read_code, low_byte(address)}); }

}  // namespace lark250

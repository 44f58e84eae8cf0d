/*
 * Connects to the camera through the interface board. Entering the inspection mode sets up the
 * port, has the technician confirm the wiring and then requests the hello. The hello itself is a
 * handshake on the data and busy lines, after which trim values from the EEPROM are copied to RAM.
 * Bytes then travel over one constant link description that the send and receive functions share.
 */
#include "models/lark450/link.h"

#include "core/console.h"
#include "core/inspection_mode.h"
#include "core/setup_screens.h"
#include "models/common/counted_link.h"
#include "models/common/wiring.h"

namespace lark450 {

using namespace common;
using namespace core;
using namespace platform;

namespace {

constexpr CountedLink link = [] {
    // Everything is taken from the common interface board except the send request pattern, which
    // is replaced in a copy.
    LinkLines lines = interface_board;
    lines.send_request = 0xFE;
    return CountedLink{.lines = lines, .pause_before_request = 0ms};
}();

LinkError lark450_SendHello() {
    // Each write answers a level that was just seen, so the order cannot change. Every wait is
    // bounded by link_polls and has its own error code, which tells at which edge the camera
    // stopped responding.
    const LinkLines& lines = link.lines;
    lines.write(1);
    if (!await(lines.data, Level::low, link_polls)) return LinkError::hello_100;
    if (!await(lines.data, Level::high, link_polls)) return LinkError::hello_102;
    // The data line must go low, high and low again before the 0 is written; a line that merely
    // rests low fails at the second wait.
    if (!await(lines.data, Level::low, link_polls)) return LinkError::hello_104;
    lines.write(0);
    if (!await(lines.data, Level::high, link_polls)) return LinkError::hello_106;
    lines.write(0xFD);
    if (!await(lines.busy, Level::low, link_polls)) return LinkError::hello_108;
    if (!await(lines.busy, Level::high, link_polls)) return LinkError::hello_110;
    lines.write(3);
    if (!await(lines.busy, Level::high, link_polls)) return LinkError::receive_close;
    if (!await(lines.busy, Level::low, link_polls)) return LinkError::receive_finish;
    return LinkError::none;
}

void show_wiring_diagram() {
    show_connection_diagram(solder_instruction,
                            {
                                "---+                                                ",
                                "   |                +---------------------------+   ",
                                "---------------+    | @     @     @     @     @ |   ",
                                "---+           |    | |                       | |   ",
                                "LCD|  CAMERA   |    | |  CONNECTOR            | |--+",
                                "---+           |    | |                       | |  |",
                                " @ @ @ @ @ @   |    | |  @     @     @     @  | |  |",
                                "-|-|-|-|-|-|---+    +-|--|-----|-----|-----|--|-+  |",
                                " | | | | | |          |  |     |     |     |  |    |",
                                " | | | | | |          |  |     |     |     |  |    |",
                                " | | | | | +----------|--|-----|-----|-----|--+    |",
                                " | | | | +------------|--|-----|-----|-----+       |",
                                " | | | +--------------+  |     |     |             |",
                                " | | +-------------------+     |     |             |",
                                " | +---------------------------|-----+             |",
                                " +-----------------------------+                   |",
                            },
                            switch_to_new);
    // The extra bar is drawn only with the English texts; in Japanese the place is blanked.
    print_at(65, 19, white, Text{"|", " "});
}

Outcome lark450_confirm_tool_setup() { return lark250_confirm_tool_setup(show_wiring_diagram); }

}  // namespace

LinkError lark450_SendByte(std::uint8_t value) { return send_byte(link, value); }

Received lark450_RecvByte() { return recv_byte(link); }

LinkError lark450_link_hello() {
    // The EEPROM and RAM accesses below use the link, so they must wait until the handshake has
    // succeeded.
    if (const LinkError error = lark450_SendHello(); error != LinkError::none) return error;
    // One EEPROM word holds both trims, so it is read once and split into two RAM writes.
    const std::uint16_t trim = lark450_eeprom_read(trim_word);
    lark450_ram_write(dadj_ram, dadj_of(trim));
    lark450_ram_write(osc_ram, osc_of(trim));
    return LinkError::none;
}

Outcome lark450_enter_inspection_mode() {
    link_state.no_busy_wait = false;
    beep(1);
    // The port is initialised and its lines are idle before the technician is asked about the
    // tool; after Esc no hello is requested.
    init_ppi();
    idle_link_lines();
    if (lark450_confirm_tool_setup() == escaped) return escaped;
    jump_on(link_control(LinkControl::hello));
    return done;
}

// The camera answers one byte, of no meaning, between the address and the value.
void lark450_ram_write(std::uint16_t address, std::uint16_t value) {
    // Two exchanges make one write: first the code and address, then the value. Only low bytes are
    // sent, so a value of 0x0142 would be stored as 0x42.
    request_byte({ram_write_code, low_byte(address)});
    exchange_frame({low_byte(value)});
}

}  // namespace lark450

/*
 * Builds this model's link from the shared transport. A byte goes out through send_byte_with,
 * which is given two waiting phases defined here, while a RAM write goes out as a frame through
 * exchange_frame. Entry and exit of inspection mode are both handed lark70_link_control, which
 * either says hello and copies the trim, or sends the end code and pulses the control line. The
 * port in use selects the hello pattern and the control value, and together with
 * link_state.long_busy_command it selects the final wait of a byte.
 */
#include "models/lark70/link.h"

#include "core/byte_transport.h"
#include "core/console.h"
#include "core/hello.h"
#include "core/inspection_mode.h"
#include "core/setup_screens.h"
#include "models/common/wiring.h"

namespace lark70 {

using namespace common;
using namespace core;
using namespace platform;

namespace {

bool await_acknowledge() { return await(cable().busy, Level::high, handshake_polls()); }

// Only a marker of busy_going_home on the printer port gets the timed wait with its own limit; any
// other marker, or the other port, is left to the shared phase.
LinkError lark70_final_busy_phase() {
    if (!on_printer_port() || link_state.long_busy_command != busy_going_home) return final_busy_phase();
    // Cleared before the wait, so that a time-out does not leave the long limit in force for the
    // next byte.
    link_state.long_busy_command = 0;
    return await_timed(cable().busy, Level::low, 10'000) ? LinkError::none : LinkError::send_release;
}

LinkError lark70_SendHello() {
    constexpr HelloPattern board{.pulse = 3, .call = 1, .answer = 0, .release = 1, .close = 3};
    constexpr HelloPattern printer{.pulse = 0x00, .call = 0x02, .answer = 0x03, .release = 0x02, .close = 0x00};
    return send_hello_with(on_printer_port() ? printer : board);
}

// One EEPROM word holds both values; dadj_of and osc_of take them apart for two separate RAM
// bytes. The read-back and its pause happen in debug mode only.
void set_dadj_osc() {
    const std::uint16_t trim = lark70_eeprom_read(trim_word);
    if (settings.debug_mode)
        print_at(1, 8, white, format("EPRM DATA [02] = %x  DADJ=%x  OSC=%x", trim, dadj_of(trim), osc_of(trim)));
    lark70_ram_write(dadj_ram, dadj_of(trim));
    lark70_ram_write(osc_ram, osc_of(trim));
    if (settings.debug_mode) {
        const std::uint8_t dadj = lark70_ram_read(dadj_ram);
        print_at(1, 10, white, format("RAM  read data       DADJ=%x  OSC=%x", dadj, lark70_ram_read(osc_ram)));
        delay(2s);
    }
}

LinkError lark70_link_control(LinkControl kind) {
    if (kind == LinkControl::hello) return lark70_link_hello();
    delay(500ms);
    // The error is kept until the end, so the control line is pulsed and put back to idle even
    // when the end code did not get through.
    const LinkError error = lark70_SendByte(end_inspection_code);
    cable().write(on_printer_port() ? 0xFE : 1);  // the control line low
    delay(500ms);
    cable().write(cable().idle);
    return error;
}

void show_wiring_diagram() {
    show_connection_diagram(solder_instruction,
                            {
                                "---+                                                ",
                                "   |                +---------------------------+   ",
                                "---------------+    |5@    4@    3@    2@    1@ |   ",
                                "LCD|  CAMERA   |    | |                       | |   ",
                                "---+  +----------+  | |  CONNECTOR            | |--+",
                                "  1   |        | |  | |                       | |  |",
                                " +-@ 9@ 8@--+  | |  | | 9@    8@    7@    6@  | |  |",
                                " |7@ 5@ 6@  |  | |  +-|--|-----|-----|-----|--|-+  |",
                                "-|-|--|--|--|--+ |    |  |     |     |     |  |    |",
                                " | |  |  |  |    +----|--+     |     |     |  |    |",
                                " | |  |  |  +---------|--------+     |     |  |    |",
                                " | |  |  +------------|--------------|-----+  |    |",
                                " | |  +---------------+              |        |    |",
                                " | |                                 |        |    |",
                                " | +---------------------------------+        |    |",
                                " +--------------------------------------------+    |",
                            },
                            switch_to_new);
}

}  // namespace

LinkError lark70_SendByte(std::uint8_t value) {
    return send_byte_with({await_acknowledge, lark70_final_busy_phase}, value);
}

LinkError lark70_link_hello() {
    const LinkError error = lark70_SendHello();
    // The trim travels over the link, so it is copied only after a good hello. set_dadj_osc
    // returns nothing, so the result speaks for the hello alone.
    if (error == LinkError::none) set_dadj_osc();
    return error;
}

Outcome lark70_enter_inspection_mode() {
    return enter_inspection_mode({.confirm = [] { return lark250_confirm_tool_setup(show_wiring_diagram); },
                                  .control = lark70_link_control,
                                  .hello_tries = 2,
                                  .post_hello_step = empty_step});
}

void lark70_leave_inspection_mode() { leave_inspection_mode_with(lark70_link_control, 6s); }

void lark70_ram_write(std::uint16_t address, std::uint16_t data) {
    // Address and data are both cut to their low byte: data of 0x1234 goes out as 0x34.
    exchange_frame({ram_write_code, low_byte(address), 0x00, low_byte(data)});
}

}  // namespace lark70

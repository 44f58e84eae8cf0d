/*
 * Tries the wire in two ways. The automatic test writes a changing value to one RAM byte, reads it
 * back and stops at the first error. The manual screen lets the user put a frame together in the
 * transmit buffer, send it, see the reply and send it again. The typed bytes stay in that shared
 * buffer, which is how a single digit key can alter one of them between two sends.
 */
#include "camterm/link_test.h"

#include <algorithm>
#include <optional>

#include "camterm/camera_memory.h"
#include "camterm/dialogue.h"
#include "camterm/model_definition.h"
#include "camterm/text_util.h"
#include "camterm/tool_console.h"
#include "platform/numbers.h"

namespace camterm {
namespace {

using platform::low_byte;

constexpr int test_bytes = 60000;
// The write frame has three bytes, the read frame two and the reply one. 60000 bytes are therefore
// reached when `cycles` is 10000.
constexpr int bytes_per_cycle = 6;

constexpr int end_of_list = 999;
constexpr int reply_rows = 23;

// Fills the transmit buffer and returns the count; nothing after Esc.
std::optional<int> input_transmit_bytes() {
    int count = 0;
    // The bound keeps the typed bytes within the transmit buffer. A full buffer ends the list by
    // itself.
    for (; count < wire_capacity; ++count) {
        const int y = 4 + count;
        print_at(9, y, format("Transmit data %2d[HEX]=", count + 1));
        const Input input = input_field(30, y, "", number_field_width);
        if (input.key == key_esc) return std::nullopt;
        // Tested as decimal before the text is taken as hexadecimal, so 999 ends the list and is
        // never stored.
        if ((input.key == 0 && input.text.empty()) || scan_decimal(input.text) == end_of_list) break;
        wire_tx_buffer[count] = scan_hex(input.text);
        print_back(30, y, format("%02X", wire_tx_buffer[count]));
    }
    return count;
}

std::optional<int> input_receive_count(int y) {
    print_at(9, y, shift_jis("Receive data[DEC]＝          "));
    const Input input = input_field(29, y, "", number_field_width);
    if (input.key == key_esc) return std::nullopt;
    const int count = scan_decimal(input.text);
    print_back(29, y, format("%d", count));
    return count;
}

void show_reply(int count) {
    // The count is typed freely, so it is cut to what the receive buffer can hold.
    for (int i = 0; i < std::min(count, wire_capacity); ++i) {
        print_at(49, 4 + i % reply_rows, format("Receive data RXD[%d]=%02X", i + 1, wire_rx_buffer[i]));
        // Pauses after bytes 23, 46 and so on, because the next byte goes back to row 4 and prints
        // over the first. A last group of fewer than 23 does not pause.
        if ((i + 1) % reply_rows != 0) continue;
        print_at(20, 23, "Display next receive data[Hit Any Key]");
        wait_key();
        blank_at(20, 23, 41);
    }
}

// Each digit counts that transmit byte up. Returns the first other key.
int step_transmit_bytes() {
    int key = wait_key();
    // Key 3 raises entry 2, shown in row 6. FF goes on to 00.
    for (; key >= '1' && key <= '9'; key = wait_key()) {
        const int i = key - '1';
        wire_tx_buffer[i] = low_byte(wire_tx_buffer[i] + 1);
        print_at(30, 4 + i, format("%02X  ", wire_tx_buffer[i]));
    }
    return key;
}

// One command, as often as it is asked for. Returns the key that ended it.
int try_command() {
    ansi_clear_screen();
    print_at(31, 0, "Manual command");
    print_at(9, 2, "Transmit data");
    print_at(49, 2, "Receive data");
    print_at(20, 20, "'999' to exit");
    const auto tx_count = input_transmit_bytes();
    // Only Esc gives no value. A list ended at once is a count of 0 and goes on to the next
    // question.
    if (!tx_count) {
        ansi_clear_screen();
        return key_esc;
    }
    const auto rx_count = input_receive_count(4 + *tx_count);
    if (!rx_count) return key_esc;

    print_at(33, 22, "Execute ?  [Y/N]");
    int key = upper_case_key(wait_key());
    blank_at(20, 22, 33);
    if (key != 'Y') return key;
    // Esc or N ends the loop. Any other key that is not 1 to 9 sends the frame again, with the
    // bytes as they were stepped.
    do {
        wire_transfer(*tx_count, *rx_count);
        show_reply(*rx_count);
        print_at(16, 22, "Hit Any Key !! [ESC or New or 0-9 or Anykey]    ");
        key = upper_case_key(step_transmit_bytes());
    } while (key != key_esc && key != 'N');
    return key;
}

}  // namespace

int communication_test() {
    ansi_clear_screen();
    print_at(34, 15, "ESC:Exit");
    print_at(0, 5, "                     Communication credibility examiration");
    print_at(33, 12, "END:10000 count");

    // The mask drops the top digit: 0x1234 becomes 0x0234, which is page 2, offset 34.
    const std::uint16_t address = model.TA & 0x0FFF;
    const int page = platform::high_byte(address);
    for (int cycles = 0; cycles * bytes_per_cycle <= test_bytes; ++cycles) {
        const std::uint8_t value = low_byte(cycles);
        // Looked up here because `write_ram_byte` reports a page that the model lacks as done,
        // which would pass for a success. The read command is tested for the same reason.
        if (model.ram_write_command(page) == 0) return 0;
        const WireStatus write_status = write_ram_byte(address, value);
        if (model.ram_read_command(page) == 0) return 0;
        // If the read brings nothing, the message then shows 00 and not the byte of the cycle
        // before.
        wire_rx_buffer[0] = 0;
        const WireStatus read_status = read_ram_byte(address).status;

        // Compares the buffer itself, as the value in the reading is replaced by a fixed one after
        // a failure.
        if (write_status != WireStatus::done || read_status != WireStatus::done || wire_rx_buffer[0] != value) {
            print_at(5, 12,
                     format("error count=1 write=%02X read=%02X testcount=%d ret=%d ret2=%d\n", value,
                            wire_rx_buffer[0], cycles, static_cast<int>(write_status), static_cast<int>(read_status)));
            print_at(30, 10, communication_error);
            return await_acknowledgement();
        }
        print_at(30, 10, format("Test bytes=%d", cycles * bytes_per_cycle));
        if (tool_poll_key() == key_esc) return key_esc;
    }
    print_at(30, 10, "Communication OK !!");
    return wait_key();
}

// Each round begins with an empty form. N or a declined question starts another, and only Esc
// leaves.
void manual_command() {
    cursor_on();
    while (try_command() != key_esc) continue;
}

}  // namespace camterm

/*
 * Builds each RAM or EEPROM access as one short frame: a command from the model, the low address
 * byte, then the data if there is any. Frames and replies pass through the shared wire buffers, so
 * a reply is taken out right after its transfer.
 */
#include "camterm/camera_memory.h"

#include <algorithm>

#include "camterm/model_definition.h"
#include "platform/numbers.h"

namespace camterm {

using platform::high_byte;
using platform::low_byte;

WireStatus send_frame(std::initializer_list<std::uint16_t> bytes, int reply_length) {
    std::ranges::copy(bytes, wire_tx_buffer.begin());
    return wire_transfer(static_cast<int>(bytes.size()), reply_length);
}

RamReading read_ram_byte(std::uint16_t address) {
    // The page chooses the command and only the offset is sent: address 0x0312 uses `RR[3]` and
    // sends 0x12.
    const std::uint16_t command = model.ram_read_command(high_byte(address));
    if (command == 0) return {WireStatus::done, 0};
    const WireStatus status = send_frame({command, low_byte(address)}, 1);
    // After a failure the receive buffer is not consulted, as its first byte may belong to an
    // earlier reply.
    return {status, status == WireStatus::done ? low_byte(wire_rx_buffer[0]) : unread_ram_value};
}

WireStatus write_ram_byte(std::uint16_t address, std::uint8_t value) {
    const std::uint16_t command = model.ram_write_command(high_byte(address));
    if (command == 0) return WireStatus::done;
    return send_frame({command, low_byte(address), value}, 0);
}

std::optional<std::uint16_t> read_eeprom_word(std::uint8_t address) {
    if (send_frame({model.ER, address}, 2) != WireStatus::done) return std::nullopt;
    return platform::make_word(wire_rx_buffer[0], wire_rx_buffer[1]);
}

WireStatus write_eeprom_word(std::uint8_t address, std::uint16_t word) {
    return send_frame({model.EW, address, high_byte(word), low_byte(word)}, 0);
}

}  // namespace camterm

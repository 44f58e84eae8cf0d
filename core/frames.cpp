/*
 * Builds the camera's command frames on top of the link's byte functions. Reads and writes of
 * memory put a command code and a 16-bit address in front and pass through exchange_frame, which
 * sends everything before it receives.
 */
#include "core/frames.h"

#include <array>

#include "core/program.h"
#include "platform/numbers.h"

namespace core {

using namespace platform;

void send_command(std::uint8_t code, Duration pause) {
    jump_on(program().link.send_byte(code));
    delay(pause);
}

void exchange_frame(std::initializer_list<std::uint8_t> bytes, std::span<std::uint8_t> reply) {
    const Link& link = program().link;
    for (const std::uint8_t byte : bytes) jump_on(link.send_byte(byte));
    for (std::uint8_t& byte : reply) {
        const Received received = link.recv_byte();
        // Checked before the value is stored. A failing byte leaves the rest of the reply as it
        // was and skips the closing pause.
        jump_on(received.error);
        byte = received.value;
    }
    delay(link.frame_pause);
}

std::uint8_t request_byte(std::initializer_list<std::uint8_t> bytes) {
    std::array<std::uint8_t, 1> reply{};
    exchange_frame(bytes, reply);
    return reply[0];
}

std::uint16_t request_word(std::initializer_list<std::uint8_t> bytes) {
    std::array<std::uint8_t, 2> reply{};
    exchange_frame(bytes, reply);
    // Replies 0x12 and 0x34 make 0x1234.
    return make_word(reply[0], reply[1]);
}

void ram_write(std::uint16_t address, std::uint16_t data) {
    // A RAM cell takes one byte, so the data's high byte is dropped: 0x1234 goes out as 0x00,
    // 0x34.
    exchange_frame({ram_write_code, high_byte(address), low_byte(address), 0x00, low_byte(data)});
}

void eeprom_write(std::uint16_t address, std::uint16_t data) {
    exchange_frame({eeprom_write_code, high_byte(address), low_byte(address), high_byte(data), low_byte(data)});
}

std::uint8_t ram_read(std::uint16_t address) {
    return low_byte(request_word({ram_read_code, high_byte(address), low_byte(address)}));
}

std::uint16_t eeprom_read(std::uint16_t address) {
    // Only the second byte of the reply counts, so the result is never above 0xFF.
    return low_byte(request_word({eeprom_read_code, high_byte(address), low_byte(address)}));
}

void ram_read_block(std::uint16_t address, std::span<std::uint8_t> results) {
    // The count travels in one byte, so a block may hold 255 bytes at most; 256 would go out as 0.
    const auto count = static_cast<std::uint8_t>(results.size());
    exchange_frame({ram_block_read_code, count, high_byte(address), low_byte(address)}, results);
}

}  // namespace core

/*
 * Plays the Lark 70's end of the link. The constructor fills the memories, hello accepts a
 * session, and serve takes one command at a time. Memory commands move cells over the wire, while
 * other codes go to obey, whose measurements and zoom moves leave their results in RAM for a later
 * read command.
 */
#include "sim/lark70_camera.h"

#include <algorithm>

#include "sim/digitise.h"

namespace sim {

Lark70Camera::Lark70Camera() : LarkCamera(256, 64, true) {
    for (std::size_t address = 0; address < eeprom.size(); ++address) eeprom[address] = address * 977 + 4100;
    eeprom[2] = 0x01A5;
    eeprom[16] = 9 << 8 | 0x5C;
    eeprom[17] = 30 << 8 | 26;
    // Two AF points go into each word, 15 counts apart, the lower step in the low byte. At k = 3
    // the upper point is 166 + 90 = 256 and is stored as 0, so step 9, the first carry in word 16,
    // has to restore the 256.
    for (int k = 0; k < 14; ++k) eeprom[19 + k] = ((166 + 30 * k) & 0xFF) << 8 | ((151 + 30 * k) & 0xFF);
    for (int z = 1; z <= 6; ++z) eeprom[43 - z] = 0x7700 | 20 * z;
    ram[0x30] = 0x80;  // the main switch is on
    ram[0x36] = 0x19;
}

Task<bool> Lark70Camera::hello() {
    if (!pc.data) co_return false;
    const bool greeted = co_await exchange_greetings();
    if (!greeted) co_return false;
    set_busy(true);
    co_return co_await until_high(&PcLines::control, 100ms);
}

Task<> Lark70Camera::serve(std::uint8_t code) {
    if (code == 0x01 || code == 0x02) {
        const std::uint8_t address = co_await receive();
        const std::uint16_t data = co_await receive_word();
        code == 0x01 ? ram[address] = data & 0xFF : eeprom[address % 64] = data;
    } else if (code == 0x09 || code == 0x0A) {
        const std::uint8_t address = co_await receive();
        co_await reply_word(code == 0x09 ? 0x5A00 | ram[address] : eeprom[address % 64]);
    } else {
        obey(code);
    }
}

void Lark70Camera::obey(std::uint8_t code) {
    switch (code) {
        case 0x18: ram[0xD3] = byte_of(8 * (light_value - 5)); break;
        case 0x20: ram[0xC0] = (ram[0xC0] & ~0x06) | (battery_good ? 0 : 0x04); break;
        case 0x21: measure_distance(); break;
        case 0x90: move_zoom(0); break;
        // The smaller of the present position and the target can only lead toward home, and the
        // larger, in the next command, only away from it.
        case 0x91: move_zoom(std::min(ram[0xD0], ram[0xE8])); break;
        case 0x92: move_zoom(std::max(ram[0xD0], ram[0xE8])); break;
        case 0x93: move_zoom(20); break;
        case 0xC8:
            shutter_open = (ram[0xC0] & 0x80) != 0;
            releases += ram[0xC5] != 1;
            break;
        default: break;
    }
}

void Lark70Camera::move_zoom(int position) {
    ram[0xD0] = position;
    zone = position / 20;
}

void Lark70Camera::measure_distance() {
    // At 2 m the count is 60 + 250 = 310. The cap keeps it within ten bits even when the distance
    // is zero.
    const int count = static_cast<int>(std::min(60 + 500 / chart_metres, 1023.0));
    ram[0xEC] = 0xA4 | count >> 8;  // only the low two bits belong to the count
    ram[0xED] = count & 0xFF;
    ram[0xCE] = step_in({19, 2, 29, {eeprom[16] >> 8, eeprom[17] & 0xFF, eeprom[17] >> 8}}, count);
}

}  // namespace sim

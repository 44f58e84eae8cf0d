/*
 * Carries out camera operations by writing arguments to RAM, sending a command and reading results
 * back from RAM. The arguments must be in place before the command goes out. Functions that look
 * up addresses need a known CPU version, as there is no map otherwise. bulb_open must be followed
 * by bulb_close.
 */
#include "models/lark300/camera_commands.h"

#include "core/link_lines.h"
#include "models/lark300/address_map.h"
#include "platform/program.h"

namespace lark300 {

using namespace core;
using namespace platform;

std::uint16_t ram_read_word(std::uint16_t address) {
    // Read in its own statement because C++ does not fix the order in which arguments are
    // evaluated. This way the high byte always comes first.
    const std::uint8_t high = ram_read(address);
    return make_word(high, ram_read(address + 1));
}

std::uint16_t eeprom_read_word(std::uint16_t address) {
    const std::uint16_t high = eeprom_read(address);
    return make_word(high, eeprom_read(address + 1));
}

void ram_write_word(std::uint16_t address, std::uint16_t word) {
    ram_write(address, high_byte(word));
    ram_write(address + 1, low_byte(word));
}

void eeprom_write_word(std::uint16_t address, std::uint16_t word) {
    eeprom_write(address, high_byte(word));
    eeprom_write(address + 1, low_byte(word));
}

void start_photometry() { send_command(0x18, 5ms); }

Photometry measure_photometry() {
    start_photometry();
    return {.overall = ram_read(addresses().photo_overall_ram),
            .centre = ram_read(addresses().photo_centre_ram),
            .circumference = ram_read(addresses().photo_circum_ram)};
}

std::int16_t measure_af() {
    send_command(0x20);
    return static_cast<std::int16_t>(ram_read_word(addresses().af_data_ram));
}

void release_shutter(std::uint8_t bv, std::uint16_t exposure, std::uint8_t mode) {
    ram_write_word(addresses().exposure_ram, exposure);
    ram_write(addresses().release_bv_ram, bv);
    ram_write(addresses().release_mode_ram, mode);
    ram_write(addresses().release_arg_ram, 1);
    release_start_88();
    release_end_c8();
}

// Meters before releasing, so the readings shown are those from just before the shutter moves. A
// null callback skips the display.
void ae_release(void (*show)(Photometry)) {
    ram_write(addresses().release_level_ram, normal_release.level);
    ram_write(addresses().release_mode_ram, normal_release.mode);
    ram_write_word(addresses().af_data_ram, 0);
    ram_write(addresses().release_arg_ram, 1);
    const Photometry readings = measure_photometry();
    if (show) show(readings);
    release_start_88();
    release_step_26();
    release_end_c8();
}

void flash_release() {
    // Set before sending, so that it already applies while this command is busy.
    link_state.long_busy_command = busy_charging;
    send_command(0xA8);
}

void bulb_open(std::uint16_t exposure, std::uint8_t argument) {
    ram_write_word(addresses().exposure_ram, exposure);
    ram_write(addresses().release_arg_ram, argument);
    link_state.long_busy_command = busy_without_end;
    send_command(0xCA);
    // Registered so that the shutter is also closed if the program ends during the exposure.
    on_ending(bulb_close);
}

void bulb_close() {
    // Cancelled first, so that the ending does not close the shutter a second time.
    on_ending(nullptr);
    cable().write(cable().receive_request);
    delay(700ms);
    cable().write(cable().idle);
    delay(1000ms);
}

void zoom_home() { send_command(0x9D, 1s); }

void zoom_to_zone_up(int zone) {
    ram_write(addresses().zoom_zone_ram, zone);
    send_command(0x9B);
}

void zoom_to_zone_down(int zone) {
    ram_write(addresses().zoom_zone_ram, zone);
    send_command(0x9C);
}

void cmd_15() {
    ram_write(addresses().cmd15_ram + 1, 4);
    ram_write(addresses().cmd15_ram, 0);
    send_command(0x15);
}

void cmd_aa() { send_command(0xAA, 1s); }
void cmd_ab() { send_command(0xAB, 1s); }
void cmd_ac() { send_command(0xAC, 1s); }
void cmd_ad() { send_command(0xAD, 1s); }
void cmd_ae() { send_command(0xAE, 2s); }

}  // namespace lark300

// The camera's addresses. A cell has four bits; a byte is two cells, and lies at an even address.
#pragma once

#include <array>
#include <cstdint>

namespace dlcheck {

using Address = std::uint16_t;

namespace function_mailbox {
constexpr Address argument = 0x1DE;
constexpr Address code = 0x1E0;
constexpr Address cpu_version = 0x1E4;
constexpr Address eeprom_high = 0x1E6;
constexpr Address eeprom_address = 0x1E8;
constexpr Address eeprom_low = 0x1EA;
}  // namespace function_mailbox

// A place whose meaning only the camera knows goes by its address.
namespace bytes {
constexpr Address centre_bv = 0x018;
constexpr Address outer_bv = 0x01A;
constexpr Address film_code = 0x01C;
constexpr Address centre_ev = 0x01E;
constexpr Address outer_ev = 0x020;
constexpr Address exposure_ev = 0x022;
constexpr Address first_preset_low = 0x03A;
constexpr Address first_preset_high = 0x03C;
constexpr Address second_preset_low = 0x03E;
constexpr Address second_preset_high = 0x040;
constexpr Address exposure_shift = 0x04A;
constexpr Address zoom_code = 0x04C;
constexpr std::array<Address, 3> af_extras{0x054, 0x056, 0x058};
constexpr std::array<Address, 3> af_steps{0x05C, 0x05E, 0x060};  // centre, left, right
constexpr Address af_total = 0x062;
constexpr Address af_step = 0x064;
constexpr std::array<Address, 3> af_sums{0x066, 0x068, 0x06A};
constexpr Address centre_offset = 0x180;
constexpr Address outer_offset = 0x182;
constexpr Address gain = 0x184;
constexpr Address trigger_low = 0x188;
constexpr Address trigger_high = 0x18A;
constexpr std::array<Address, 3> af_middle{0x190, 0x192, 0x194};
constexpr std::array<Address, 3> af_near{0x196, 0x198, 0x19A};
constexpr std::array<Address, 3> af_far{0x19C, 0x19E, 0x1A0};
constexpr Address at_1fc = 0x1FC;
constexpr Address port_control_fde = 0xFDE;
constexpr Address port_control_fee = 0xFEE;
}  // namespace bytes

namespace cells {
constexpr Address bulb = 0x00A;
constexpr Address at_00c = 0x00C;
constexpr Address at_00d = 0x00D;
constexpr Address at_014 = 0x014;
constexpr Address af_setting = 0x078;
constexpr Address at_079 = 0x079;
constexpr Address ad_low = 0x101;
constexpr Address ad_high = 0x102;
constexpr Address first_lcd = 0x1EC;
constexpr Address at_1fa = 0x1FA;
constexpr Address lcd_switch = 0xF8E;
constexpr Address port_ff0 = 0xFF0;
constexpr Address port_ff1 = 0xFF1;
constexpr Address port_ff2 = 0xFF2;
constexpr Address port_ff3 = 0xFF3;
constexpr Address port_ff4 = 0xFF4;
constexpr Address port_ff5 = 0xFF5;
constexpr Address port_ff6 = 0xFF6;
constexpr Address port_ff7 = 0xFF7;
constexpr Address port_ff8 = 0xFF8;
}  // namespace cells

// The EEPROM's cells have 16 bits, and are reached through the mailbox only.
namespace eeprom {
constexpr int ae_trigger = 6;
constexpr int af_steps = 22;
constexpr int af_step_pulses(int step) { return 25 + step; }
constexpr int pulse_limit = 49;
constexpr int cells = 50;
}  // namespace eeprom

// What the AF adjustments write to `eeprom::pulse_limit`. Every AF step's pulse count must stay below it.
constexpr int af_pulse_limit = 416;

}  // namespace dlcheck

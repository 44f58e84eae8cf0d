// Where things are in the Lark 300's memories. Its two CPU versions differ; each hello finds out which it is.
#pragma once

#include <cstdint>
#include <optional>

#include "core/cpu_version.h"
#include "core/inspection_mode.h"

namespace lark300 {

enum class CpuVersion { v01, v02 };

// A word is two cells, the high byte first.
struct AddressMap {
    CpuVersion version;

    constexpr std::uint16_t by_version(std::uint16_t in_01, std::uint16_t in_02) const {
        return version == CpuVersion::v01 ? in_01 : in_02;
    }

    std::uint16_t cmd15_ram = by_version(0x90, 0x90);  // two bytes
    std::uint16_t zoom_zone_ram = by_version(0x38F, 0x395);
    std::uint16_t exposure_ram = by_version(0x3AF, 0x3B5);  // word
    std::uint16_t af_data_ram = by_version(0xAF, 0xB2);     // word
    std::uint16_t release_mode_ram = by_version(0xBE, 0xC1);
    std::uint16_t release_arg_ram = by_version(0xA9, 0xAC);
    std::uint16_t photo_overall_ram = by_version(0x3A0, 0x3A6);
    std::uint16_t photo_centre_ram = by_version(0x3A1, 0x3A7);
    std::uint16_t photo_circum_ram = by_version(0x3A2, 0x3A8);
    std::uint16_t shutter_check_ram = by_version(0x40A, 0x410);
    std::uint16_t release_bv_ram = by_version(0x40C, 0x412);
    std::uint16_t release_level_ram = by_version(0x86, 0x89);
    std::uint16_t zone_ram_base = by_version(0x1B8, 0x1BB);   // six words
    std::uint16_t zone_eeprom_base = by_version(0xB3, 0xB9);  // six words
    std::uint16_t af_block_ram = by_version(0x3B1, 0x3B7);    // 46 bytes
    std::uint16_t af_extra_eeprom = by_version(0x44, 0x49);   // word
    std::uint16_t af_fit_eeprom = by_version(0x46, 0x4B);     // six words
    std::uint16_t af_offset_eeprom = by_version(0x52, 0x57);  // eleven words
    std::uint16_t af_delta_eeprom = by_version(0x68, 0x6D);   // eleven bytes
    std::uint16_t af_range1_eeprom = by_version(0x73, 0x78);
    std::uint16_t af_range2_eeprom = by_version(0x74, 0x79);
    std::uint16_t af_range3_eeprom = by_version(0x75, 0x7A);
    std::uint16_t ae_lv6_eeprom = by_version(0x23, 0x26);     // word
    std::uint16_t ae_temp_eeprom = by_version(0x25, 0x28);    // word
    std::uint16_t ae_lvdif0_eeprom = by_version(0x27, 0x2A);  // word
    std::uint16_t ae_lvdif1_eeprom = by_version(0x29, 0x2C);  // word
    std::uint16_t ae_huadj0_eeprom = by_version(0x2B, 0x2E);
    std::uint16_t ae_huadj1_eeprom = by_version(0x2C, 0x2F);
    std::uint16_t shutter_delay_eeprom = by_version(0x38, 0x3D);  // word
    std::uint16_t ae_hw_ram = by_version(0x3AD, 0x3B3);           // word
    std::uint16_t ae_sokko0_ram = by_version(0x3A9, 0x3AF);       // word
    std::uint16_t ae_sokko1_ram = by_version(0x3AB, 0x3B1);       // word
};

// Both are set by the post-hello step. An unknown version has no map.
inline core::CpuVersionText cpu_version_text;
inline std::optional<AddressMap> address_map;

core::AfterHello load_address_map();

inline const AddressMap& addresses() { return address_map.value(); }

void show_unknown_cpu_version();

// As `in_inspection_mode`, for work that needs the map: with an unknown camera it is refused, and counts as escaped.
template <class Work>
core::Outcome with_address_map(Work work) {
    return core::in_inspection_mode([&work] {
        if (address_map) return core::outcome_of_work(work);
        show_unknown_cpu_version();
        return core::escaped;
    });
}

}  // namespace lark300

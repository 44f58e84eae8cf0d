/*
 * Writes the AF constants and a fixed parameter block, to RAM before the capture and to EEPROM
 * after it. Both places use the same sequence: extra word, slopes, offsets, offset differences,
 * ranges, parameters. The functions need a known CPU version, which sets the addresses and the
 * length of the block.
 */
#include "models/lark300/af_tables.h"

#include "core/frames.h"
#include "models/lark300/address_map.h"
#include "platform/numbers.h"

namespace lark300 {

using namespace core;
using namespace platform;

namespace {

// Only CPU version "02" has the last value.
constexpr std::uint8_t parameters[] = {0xF4, 0x09, 0xFF, 0x9E, 0x4F, 0x70, 0x40, 0x10, 0x1E, 0x80, 0x1A, 0x00, 0xFE,
                                       0x08, 0x05, 0x00, 0x22, 0xB4, 0xC8, 0x0A, 0x0A, 0x50, 0x02, 0x1F, 0x02, 0xB8,
                                       0x02, 0xB8, 0x02, 0x8B, 0x02, 0x5F, 0x02, 0x05, 0x01, 0xC8, 0x01, 0xDF, 0x1B};

// by_version picks a length here, not an address.
std::span<const std::uint8_t> parameter_block() { return std::span(parameters).first(addresses().by_version(38, 39)); }

// The first frame's data keeps the sign: a negative word's high byte goes out as 0xFF and that byte.
void write_words(std::uint16_t address, std::span<const std::int16_t> words) {
    for (const std::int16_t word : words) {
        eeprom_write(address++, word >> 8);
        eeprom_write(address++, low_byte(word));
    }
}

}  // namespace

void af_init_ram() {
    std::uint16_t address = addresses().by_version(0x149, 0x14B);
    // The address runs on from call to call, so the order of the writes is the layout. The
    // constants fill 50 bytes, and the parameters follow at once.
    const auto write = [&address](int times, std::initializer_list<std::uint8_t> bytes) {
        while (times-- > 0)
            for (const std::uint8_t byte : bytes) ram_write(address++, byte);
    };
    write(1, {0x02, 0x40});        // extra word
    write(6, {0x32, 0x5C});        // slopes
    write(11, {0x0A, 0x00});       // offsets
    write(11, {0x00});             // offset differences
    write(1, {0x25, 0x1D, 0x00});  // ranges
    for (const std::uint8_t byte : parameter_block()) ram_write(address++, byte);
}

void af_write_eeprom(const AfConstants& constants) {
    const AddressMap& map = addresses();
    write_words(map.af_extra_eeprom, {&constants.extra, 1});
    write_words(map.af_fit_eeprom, constants.slopes);
    write_words(map.af_offset_eeprom, constants.offsets[0]);
    // Each difference has one cell. af_constants has already refused those outside -128 to 255.
    for (int e = 0; e < af_elements; ++e) eeprom_write(map.af_delta_eeprom + e, low_byte(constants.offsets[1][e]));
    eeprom_write(map.af_range1_eeprom, low_byte(constants.ranges[0]));
    eeprom_write(map.af_range2_eeprom, low_byte(constants.ranges[1]));
    eeprom_write(map.af_range3_eeprom, low_byte(constants.ranges[2]));
}

void af_init_eeprom() {
    // The first cell after af_range3_eeprom, which is 0x75 or 0x7A.
    std::uint16_t address = addresses().by_version(0x76, 0x7B);
    for (const std::uint8_t byte : parameter_block()) eeprom_write(address++, byte);
}

}  // namespace lark300

/*
 * Reads the version text from camera RAM, from 0x8018 on, and chooses the address map for "01" or
 * "02". Any other text leaves no map.
 */
#include "models/lark300/address_map.h"

#include "core/console.h"
#include "core/frames.h"
#include "models/common/prompts.h"

namespace lark300 {

using namespace core;

AfterHello load_address_map() {
    for (std::uint16_t address = 0x8018; std::uint8_t& character : cpu_version_text) character = ram_read(address++);

    // Clearing first keeps an earlier camera's map from being used with an unknown one.
    address_map.reset();
    if (cpu_version_text[0] == '0' && cpu_version_text[1] == '1') address_map = AddressMap{CpuVersion::v01};
    if (cpu_version_text[0] == '0' && cpu_version_text[1] == '2') address_map = AddressMap{CpuVersion::v02};
    return AfterHello::go_on;
}

void show_unknown_cpu_version() {
    show_screen({{10, red, {"UNKNOWN CPU VERSION.", "ＣＰＵバージョンが不明です。"}}});
    show_cpu_version_line(12, cpu_version_text);
    common::ask_esc();
}

}  // namespace lark300

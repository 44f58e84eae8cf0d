// The CPU version item: the version is one letter.
#include "core/console.h"
#include "core/inspection_mode.h"
#include "core/screens.h"
#include "models/lark450/items.h"
#include "models/lark450/link.h"

namespace lark450 {

using namespace core;
using namespace platform;

void lark450_show_cpu_version_item() {
    in_inspection_mode([] {
        // The blank and fifteen letters make 16 characters, one for each value that the mask 0x0F
        // leaves: 0 shows a blank, 1 an A and 15 an O. A longer mask would need a longer string.
        constexpr std::string_view cpu_version_letters = " ABCDEFGHIJKLMNO";
        const char letter = cpu_version_letters[lark450_ram_read(0xDD) & 0x0F];
        show_screen({{1, green, {"READING OUT THE CPU VERSION.", "ＣＰＵバージョン読み込み"}}, escape_line()});
        print_at(1, 10, yellow, format("CPU VERSION =====>  [ %c ] VERSION. ", letter));
        while (read_key() != key_esc) continue;
    });
}

}  // namespace lark450

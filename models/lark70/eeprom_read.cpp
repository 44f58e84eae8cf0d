// The EEPROM read-out: all 64 words fit on one page.
#include "core/eeprom_read.h"

#include "core/console.h"
#include "core/inspection_mode.h"
#include "core/screens.h"
#include "models/lark70/items.h"

namespace lark70 {

using namespace core;

namespace {

void lark70_show_eeprom_read_screen() { show_screen({eeprom_read_title, escape_line()}); }

}  // namespace

void lark70_eeprom_read_item() {
    in_inspection_mode([] {
        show_reading();
        const EepromPage words = eeprom_read_block(0);
        lark70_show_eeprom_read_screen();
        show_eeprom_page(0, words);
        beep(1);
        wait_esc();
    });
}

}  // namespace lark70

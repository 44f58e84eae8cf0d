/*
 * Describes the program as one constant table and hands it to the shared main loop. The table ties
 * the menu to its item functions, and the loop to this model's link, entry, exit and EEPROM
 * access. run resets the one piece of changeable state touched here before the loop starts.
 */
#include "models/lark70/program.h"

#include "core/byte_transport.h"
#include "core/eeprom_rewrite.h"
#include "core/main_loop.h"
#include "core/menu.h"
#include "models/common/captions.h"
#include "models/lark70/items.h"
#include "models/lark70/link.h"

namespace lark70 {
namespace {

using namespace common;
using namespace core;
using namespace platform;

// Separators take up letters too, so Quit is G. It is the one entry with a null action.
constexpr MenuItem main_menu_items[] = {
    {'1', caption::ae_inspection, lark70_ae_inspect_item},
    {'2', {"AF ACCURACY INSPECTION, ADJUSTMENT.", "ＡＦ精度点検、調整              "}, lark70_af_item_loop},
    {'3', caption::lens_back, lark70_lens_back_item},
    {'4', caption::photometry_monitor, lark70_photometry_monitor_item},
    {'5', caption::af_value_monitor, lark70_af_monitor_item},
    {'6', caption::barrel, barrel_item},
    {'7', caption::shutter, lark70_shutter_item},
    {'8', caption::switch_monitor, lark70_switch_monitor_item},
    {'9', caption::eeprom_read, lark70_eeprom_read_item},
    {'A', caption::eeprom_rewrite, eeprom_rewrite_item},
    {'B', caption::separator, separator_item},
    {'C', caption::separator, separator_item},
    {'D', caption::separator, separator_item},
    {'E', caption::separator, separator_item},
    {'F', caption::separator, separator_item},
    {'G', caption::quit, nullptr},
};

// The EEPROM limits admit word addresses 0 to 63 and any 16-bit value.
constexpr Program lark70_program{
    .title = as_is("VELTA Lark 70                        INSPECTION & ADJUSTMENT PROGRAM.  [T62106]"),
    .menu_title_role = green,
    .style = ansi_style,
    .main_menu_items = main_menu_items,
    .link = {lark70_SendByte, RecvByte, lark70_link_hello, 10ms},
    .enter = lark70_enter_inspection_mode,
    .leave = lark70_leave_inspection_mode,
    .eeprom = {lark70_eeprom_read, lark70_eeprom_write, {.highest = 63, .digits = 3}, {.highest = 65535, .digits = 6}},
};

}  // namespace

int run(Language language, Arguments arguments) {
    // Must come before the main loop, or a second run in the same process would start with the
    // order left by the last.
    af_order = {};
    return core::main(lark70_program, language, arguments);
}

}  // namespace lark70

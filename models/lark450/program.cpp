/*
 * Describes one camera as data for a main program shared with another model. The menu table ties
 * keys and captions to handlers, and the program record adds the screen texts, the link functions,
 * the ways into and out of inspection mode, and the EEPROM access with its limits. Control enters
 * through run, which hands this constant record to lark250_main together with the language and the
 * arguments.
 */
#include "models/lark450/program.h"

#include "core/cpu_version.h"
#include "core/inspection_mode.h"
#include "models/common/captions.h"
#include "models/common/eeprom_items.h"
#include "models/common/lark250_main.h"
#include "models/lark450/commands.h"
#include "models/lark450/items.h"
#include "models/lark450/link.h"

namespace lark450 {
namespace {

using namespace common;
using namespace core;

constexpr Text separator{"---------------------------------", "- - - - - - - - - - - - - - - - "};

// Items 4 and 5 are shared templates fitted with this camera's AF loop. Item A needs a lambda
// because its shared handler takes the measuring function as an argument; without captures it
// still converts to a plain function pointer. G has a null handler, where the other rows name a
// function.
constexpr MenuItem main_menu_items[] = {
    {'1', {"READING OUT CPU VERSION.         ", cpu_version_caption.japanese}, lark450_show_cpu_version_item},
    {'2', caption::ae_inspection, lark450_ae_inspect_item},
    {'3', caption::ae_adjustment, lark450_ae_adjust_item},
    {'4', caption::af_inspection, lark250_af_inspect_item<lark450_af_item_loop>},
    {'5', caption::af_adjustment, lark250_af_adjust_item<lark450_af_item_loop>},
    {'6', caption::lens_back, lark450_lens_back_item},
    {'7', caption::eeprom_read, lark250_eeprom_read_item},
    {'8', caption::eeprom_rewrite, lark250_eeprom_rewrite_item},
    {'9', caption::photometry_monitor, lark450_photometry_monitor_item},
    {'A', caption::af_step_monitor, [] { lark250_af_monitor_item(lark450_measure_af); }},
    {'B', {"LENS BARREL OPERATION INSPECTION.", caption::barrel.japanese}, lark450_barrel_item},
    {'C', {"RELEASE OPERATION INSPECTION.    ", caption::shutter.japanese}, lark450_shutter_item},
    {'D', caption::switch_monitor, lark450_switch_monitor_item},
    {'E', separator, lark250_separator_item},
    {'F', separator, lark250_separator_item},
    {'G', caption::quit, nullptr},
};

// Designated initialisers must follow the order in which Program declares its members. 65535 is
// the largest value of a 16-bit word.
constexpr Program lark450_program{
    .title = {"VELTA LARK450 (EASY REACH LARK 170)  INSPECTION & ADJUSTMENT PROGRAM.  [T62078]",
              "VELTA LARK450 (EASY REACH LARK 170)INSPECTION & ADJUSTMENT PROGRAM.  [T62078]"},
    .platform_line = {"                                       FOR IBM PC/AT DOS/V (286-386-486) CLONE.",
                      "                                        FOR IBM PC/AT DOS/V CLONE.(286-386-486)"},
    .push_escape = {"PUSH ESC KEY TO RETURN TO MENU.", "ESC KEY を押すとメニューへ戻ります。"},
    .style = direct_style,
    .main_menu_items = main_menu_items,
    .link = {lark450_SendByte, lark450_RecvByte, lark450_link_hello, {}},
    .enter = lark450_enter_inspection_mode,
    .leave = leave_inspection_mode,
    .eeprom = {lark450_eeprom_read, lark450_eeprom_write, {.highest = 63}, {.highest = 65535}},
};

}  // namespace

int run(Language language, platform::Arguments arguments) { return lark250_main(lark450_program, language, arguments); }

}  // namespace lark450

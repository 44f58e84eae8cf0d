/*
 * Describes the program as data and hands it to the shared main routine. The record joins the
 * menu, the link functions, the entry and exit of inspection mode and the EEPROM access. Control
 * then comes back through these pointers, when a menu key is chosen or a byte has to be sent.
 */
#include "models/lark250/program.h"

#include "core/inspection_mode.h"
#include "models/common/captions.h"
#include "models/common/eeprom_items.h"
#include "models/common/lark250_main.h"
#include "models/lark250/commands.h"
#include "models/lark250/items.h"
#include "models/lark250/link.h"

namespace lark250 {
namespace {

using namespace common;
using namespace core;
using namespace platform;

constexpr MenuItem main_menu_items[] = {
    {'1', caption::ae_inspection, lark250_ae_inspect_item},
    {'2', caption::ae_adjustment, lark250_ae_adjust_item},
    {'3', as_is("WRITING SHUTTER MECH. DELAY DATA."), [] { lark250_shutter_delay_item(); }},
    {'4', caption::af_inspection, lark250_af_inspect_item<lark250_af_item_loop>},
    {'5', caption::af_adjustment, lark250_af_adjust_item<lark250_af_item_loop>},
    {'6', caption::lens_back, lark250_lens_back_item},
    {'7', caption::eeprom_read, lark250_eeprom_read_item},
    {'8', caption::eeprom_rewrite, lark250_eeprom_rewrite_item},
    {'9', caption::photometry_monitor, lark250_photometry_monitor_item},
    {'A', caption::af_step_monitor, [] { lark250_af_monitor_item(lark250_measure_af); }},
    {'B', caption::barrel, lark250_barrel_item},
    {'C', caption::shutter, lark250_shutter_item},
    {'D', caption::switch_monitor, lark250_switch_monitor_item},
    {'E', caption::separator, lark250_separator_item},
    {'F', caption::separator, lark250_separator_item},
    {'G', caption::quit, nullptr},
};

constexpr Program lark250_program{
    .title = as_is("VELTA LARK 250 (EASY REACH LARK 60)  INSPECTION & ADJUSTMENT PROGRAM.   [T62080]"),
    .second_copyright_line = as_is("COPYRIGHT (C) THE AUTHORS OF ITS LATER VERSIONS."),
    .style = direct_style,
    .main_menu_items = main_menu_items,
    .link = {lark250_SendByte, lark250_RecvByte, lark250_SendHello, 10ms},
    .enter = lark250_enter_inspection_mode,
    .leave = leave_inspection_mode,
    .eeprom = {lark250_eeprom_read, lark250_eeprom_write, {.highest = 63}, {.highest = 255}},
};

}  // namespace

int run(Arguments arguments) { return lark250_main(lark250_program, Language::english, arguments); }

}  // namespace lark250

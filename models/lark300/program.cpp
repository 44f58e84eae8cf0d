/*
 * Describes the Lark 300 program in one constant table and hands it to the shared main loop. The
 * table joins the menu, the byte link, the hooks that enter and leave inspection mode, and the
 * access to EEPROM. The hook for entering names load_address_map as the step after the hello,
 * since the addresses depend on the camera's CPU version. State that outlives a menu handler is
 * reset before the loop starts.
 */
#include "models/lark300/program.h"

#include "core/byte_transport.h"
#include "core/eeprom_read.h"
#include "core/eeprom_rewrite.h"
#include "core/frames.h"
#include "core/hello.h"
#include "core/main_loop.h"
#include "core/menu.h"
#include "models/common/captions.h"
#include "models/lark300/address_map.h"
#include "models/lark300/items.h"

namespace lark300 {
namespace {

using namespace common;
using namespace core;
using namespace platform;

// The quit entry has no handler, so its pointer must be tested before a call. The CPU version
// entry needs a lambda because its function takes the text to show.
constexpr MenuItem main_menu_items[] = {
    {'1', caption::ae_inspection, ae_inspect_item},
    {'2', caption::ae_adjustment, ae_adjust_item},
    {'3', {"ADJUSTMENT SHUTTER MECH. DELAY DATA.", "シャッターメカディレイ調整      "}, shutter_delay_item},
    {'4', caption::af_inspection, af_inspect_item},
    {'5', caption::af_adjustment, af_adjust_item},
    {'6', caption::lens_back, lens_back_item},
    {'7', caption::eeprom_read, eeprom_read_item},
    {'8', caption::eeprom_rewrite, eeprom_rewrite_item},
    {'9', cpu_version_caption, [] { show_cpu_version_item(cpu_version_text); }},
    {'A', caption::photometry_monitor, photometry_monitor_item},
    {'B', caption::af_value_monitor, af_monitor_item},
    {'C', caption::barrel, barrel_item},
    {'D', caption::shutter, shutter_item},
    {'E', caption::switch_monitor, switch_monitor_item},
    {'F', caption::separator, separator_item},
    {'G', caption::quit, nullptr},
};

// EEPROM addresses go up to 511, and a value is one byte.
constexpr Program lark300_program{
    .title = as_is("VELTA Lark 300                       INSPECTION & ADJUSTMENT PROGRAM.  [T62104]"),
    .style = ansi_style,
    .main_menu_items = main_menu_items,
    .link = {SendByte, RecvByte, link_hello, 10ms},
    .enter = [] { return enter_inspection_mode({.confirm = confirm_tool_setup, .post_hello_step = load_address_map}); },
    .leave = leave_inspection_mode,
    .eeprom = {eeprom_read, eeprom_write, {.highest = 511, .digits = 4}, {.highest = 255, .digits = 4}},
};

}  // namespace

// af_order is a global that the handlers share, so it is cleared here for a second run in the same
// process to start afresh.
int run(Language language, Arguments arguments) {
    af_order = {};
    return core::main(lark300_program, language, arguments);
}

}  // namespace lark300

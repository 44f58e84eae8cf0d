// The Lark 70's menu handlers, and what outlives one of them.
#pragma once

#include "models/common/af_screens.h"

namespace lark70 {

void lark70_ae_inspect_item();
void lark70_photometry_monitor_item();
void lark70_af_item_loop();
void lark70_af_monitor_item();
void lark70_lens_back_item();
void barrel_item();
void lark70_shutter_item();
void lark70_switch_monitor_item();
void lark70_eeprom_read_item();

inline common::AfOrder af_order;

}  // namespace lark70

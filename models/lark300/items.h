// The Lark 300's menu handlers, and what outlives one of them.
#pragma once

#include "models/common/af_screens.h"

namespace lark300 {

void ae_inspect_item();
void ae_adjust_item();
void photometry_monitor_item();
void shutter_delay_item();
void af_inspect_item();
void af_adjust_item();
void af_monitor_item();
void lens_back_item();
void barrel_item();
void shutter_item();
void switch_monitor_item();

inline common::AfOrder af_order;

}  // namespace lark300

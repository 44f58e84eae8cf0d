// The LARK450's menu handlers.
#pragma once

#include "models/common/af_steps.h"

namespace lark450 {

void lark450_show_cpu_version_item();
void lark450_ae_inspect_item();
void lark450_ae_adjust_item();
void lark450_photometry_monitor_item();
// The mode is only the one to start in; after an adjustment the loop carries on as an inspection.
void lark450_af_item_loop(common::AfMode mode);
void lark450_lens_back_item();
void lark450_barrel_item();
void lark450_shutter_item();
void lark450_switch_monitor_item();

}  // namespace lark450

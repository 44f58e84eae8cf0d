// The LARK 250's menu handlers.
#pragma once

#include "core/outcome.h"
#include "models/common/af_steps.h"

namespace lark250 {

void lark250_ae_inspect_item();
void lark250_ae_adjust_item();
void lark250_photometry_monitor_item();
// `escaped` if the technician left before the delay values were written.
core::Outcome lark250_shutter_delay_item();
void lark250_af_item_loop(common::AfMode mode);
void lark250_lens_back_item();
void lark250_barrel_item();
void lark250_shutter_item();
void lark250_switch_monitor_item();

constexpr core::Line motor_runs_line{14, core::white,
                                     core::as_is("SHUTTER MOTOR RUNS WHEN SHUTTER CURTAIN IS OPENED.")};
constexpr core::Line motor_caution_line{
    16, core::white, core::as_is("CAUSION: DO NOT KEEP ON RUNNING MORE THAN 1 MIN SO THAT IT MAY BURN OUT.")};

}  // namespace lark250

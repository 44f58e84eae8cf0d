// What the LARK450's AE inspection and AE adjustment share.
#pragma once

#include "core/outcome.h"
#include "core/text.h"
#include "models/common/ae_screens.h"
#include "models/lark450/ae_constants.h"

namespace lark450 {

constexpr core::Line ae_title{
    1, core::green, {"AE ACCURACY INSPECTION & ADJUSTMENT.", common::ae_text::title.text.japanese}};

// Levels 0, 1 and 2.
constexpr core::Text set_brightness[] = {
    {"SET BRIGHTNESS TO LV9", common::ae_text::set_lv9.japanese},
    {"SET BRIGHTNESS TO LV12", common::ae_text::set_lv12.japanese},
    {"SET BRIGHTNESS TO LV15", common::ae_text::set_lv15.japanese},
};

const BvEntry& measure_lv();

// A connection in which the lens stands at its initial position for the work, and goes home after it.
core::Outcome with_lens_prepared(core::Outcome (*work)());

// Both wait for Esc after a failure, and then return `escaped`.
core::Outcome show_abnormal_brightness();
core::Outcome check_brightness_range(int level, std::int16_t lv);

core::Outcome lark450_ae_adjust_run();

}  // namespace lark450

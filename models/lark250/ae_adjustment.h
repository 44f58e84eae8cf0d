// The LARK 250's AE adjustment: two photometry steps are brought to their targets at four brightness levels.
#pragma once

#include "core/outcome.h"
#include "core/text.h"

namespace lark250 {

constexpr core::Line ae_adjustment_title{1, core::green, core::as_is("AE ACCURACY ADJUSTMENT.")};

// `escaped` also if a level could not be reached.
core::Outcome lark250_ae_adjust_run();

}  // namespace lark250

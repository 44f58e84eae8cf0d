// What the AE inspections and the photometry monitors have in common.
#pragma once

#include <string_view>

#include "core/outcome.h"
#include "core/text.h"

namespace common {

namespace ae_text {
using core::Text;
constexpr core::Line title{1, core::green, {"AE ACCURACY INSPECTION AND ADJUSTMENT.", "ＡＥ精度点検、調整"}};
constexpr Text set_lv6{"SET BRIGHTNESS TO LV6.", "輝度を LV6 にして下さい。"};
constexpr Text set_lv9{"SET BRIGHTNESS TO LV9.", "輝度を LV9 にして下さい。"};
constexpr Text set_lv12{"SET BRIGHTNESS TO LV12.", "輝度を LV12 にして下さい。"};
constexpr Text set_lv15{"SET BRIGHTNESS TO LV15.", "輝度を LV15 にして下さい。"};
constexpr Text wide_standard{"STANDARD        :      EXPOSURE VALUE    FROM  -1.0  TO   +2.0 (EV)",
                             "規　　格        :      露出値                  -1.0  ～   +2.0 (EV)"};
constexpr Text value_after_release{"PHOTOMETRIC VALUE AFTER RELEASE ( EV ) = = = = = =>",
                                   "レリーズ後の測光値              ( EV ) = = = = = =>"};
constexpr Text space_to_release{"PUSH SPACE KEY FOR RELEASE THE SHUTTER.", "SPACE KEY を押すとシャッターが切れます。"};
constexpr Text monitor_title{"PHOTOMETLY OUTPUT MONITOR.", "測光値のモニター"};
}  // namespace ae_text

// Adds the Enter and Esc lines to a level's screen, and releases on every Space until either is pressed.
core::Outcome release_on_space(void (*release)());

void show_photometry_screen(core::Text title = ae_text::monitor_title);
void show_photometric_value(int row, std::string_view value);

}  // namespace common

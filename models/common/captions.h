// The menu captions that stand in several programs' tables.
#pragma once

#include "core/text.h"

namespace common::caption {

using core::Text;

// Apart from the barrel entry, the English captions are filled out with spaces to 33 characters.
// The Japanese ones take 32 columns, counting a full-width character as two: here six of them make
// 12 columns and 20 spaces follow. A changed caption needs its padding adjusted to match.
constexpr Text ae_inspection{"AE ACCURACY INSPECTION.          ", "ＡＥ精度点検                    "};
constexpr Text ae_adjustment{"AE ACCURACY ADJUSTMENT.          ", "ＡＥ精度調整                    "};
constexpr Text af_inspection{"AF ACCURACY INSPECTION.          ", "ＡＦ精度点検                    "};
constexpr Text af_adjustment{"AF ACCURACY ADJUSTMENT.          ", "ＡＦ精度調整                    "};
constexpr Text lens_back{"LENS BACK INSPECTION, ADJUSTMENT.", "バックフォーカス点検、調整      "};
constexpr Text eeprom_read{"READING OUT EEPROM DATA.         ", "EEPROM DATA の読み込み          "};
constexpr Text eeprom_rewrite{"REWRITING EEPROM DATA.           ", "EEPROM DATA の書き込み          "};
constexpr Text photometry_monitor{"PHOTOMETLY OUTPUT MONITOR.       ", "測光値のモニター                "};
constexpr Text af_value_monitor{"AF VALUE MONITOR.                ", "ＡＦ値のモニタ－                "};
constexpr Text af_step_monitor{"AF STEP MONITOR.                 ", "ＡＦステップのモニタ－          "};
// The English text has 36 characters, three more than its neighbours.
constexpr Text barrel{"INSPECTION OF LENS BARREL OPERATION.", "鏡筒作動点検                    "};
constexpr Text shutter{"INSPECTION OF SHUTTER OPERATION. ", "シャッタ－作動点検              "};
constexpr Text switch_monitor{"SWITCH MONITOR.                  ", "スイッチ状態モニタ－            "};
// Keeps to the same widths: 17 dashes with 16 spaces between them make 33, and the Japanese rule
// is 32 dashes.
constexpr Text separator{"- - - - - - - - - - - - - - - - -", "--------------------------------"};
constexpr Text quit{"CHANGE TO SYSTEMS.               ", "プログラム終了（システムへ）    "};

}  // namespace common::caption

// The live display of the battery voltage, as the camera's own converter measures it.
#pragma once

#include <string>

namespace dlcheck {

// The converter's 255 is 9.3 V.
int tenths_of_a_volt(int ad);

// 62 is "6.2V ".
std::string voltage_text(int tenths);

}  // namespace dlcheck

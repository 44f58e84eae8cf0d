// What the Lark 300's AF adjustment writes into the camera.
#pragma once

#include "models/lark300/af_reduction.h"

namespace lark300 {

// Before the capture: neutral constants and the parameter block, into RAM.
void af_init_ram();
// After it: the computed constants and the parameter block, into EEPROM.
void af_write_eeprom(const AfConstants& constants);
void af_init_eeprom();

}  // namespace lark300

// The EEPROM items of the LARK 250 and LARK450 programs: one page, and prompts that read whole lines.
#pragma once

namespace common {

void lark250_eeprom_read_item();
void lark250_eeprom_rewrite_item();

}  // namespace common

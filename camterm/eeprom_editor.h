// The EEPROM editor: a page of 128 words is changed, loaded and compared in the buffer, and written as a whole.
#pragma once

namespace camterm {

void eeprom_editor_run();

// Writes one word; no menu offers it. Returns the write's status, the key that declined it, or 0 without `EW`.
int write_eeprom_word_screen();

}  // namespace camterm

// The one page that the RAM editor and the EEPROM editor share.
#pragma once

#include "camterm/dialogue.h"
#include "camterm/page_file.h"

namespace camterm {

struct PageBuffer {
    Page bytes{};
    // Every byte belongs to the page on the screen. Each reading of a page decides this anew,
    // and an editor begins with one, so it never holds for what the other editor has left.
    bool whole = false;
};

inline PageBuffer page_buffer;

// For whatever writes or saves the page: says so if it is not whole.
inline bool require_whole_page() {
    if (!page_buffer.whole) show_message("Refused: the whole page has not been read");
    return page_buffer.whole;
}

}  // namespace camterm

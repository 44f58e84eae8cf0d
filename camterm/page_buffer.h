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

// Without a name there would be a hidden file, which no list shows.
inline void save_page_buffer(const std::string& name, const char* extension) {
    if (name.empty() || name.ends_with('/')) return show_message(not_saved);
    save_file(name + extension, page_file_text(page_buffer.bytes));
}

}  // namespace camterm

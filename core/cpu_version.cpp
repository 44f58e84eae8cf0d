/*
 * Shows the camera's five version bytes as text, and in debug mode also as hexadecimal numbers.
 */
#include "core/cpu_version.h"

#include "core/console.h"
#include "core/inspection_mode.h"
#include "core/keys.h"
#include "core/screens.h"
#include "platform/screen.h"

namespace core {

using namespace platform;

void show_cpu_version_line(int row, const CpuVersionText& text) {
    std::string shown;
    // Control bytes would disturb the row, so 0x0A shows as a full stop. Bytes from 0x80 upwards
    // pass unchanged.
    for (const std::uint8_t byte : text) shown += byte < ' ' || byte == 0x7F ? '.' : static_cast<char>(byte);
    set_text_colour(yellow);
    move_cursor(1, row);
    screen().write(format(" CPU VERSION =====>  [ %s ] VERSION. ", shown.c_str()));
}

void show_cpu_version(const CpuVersionText& text) {
    show_screen({{1, green, cpu_version_caption}});
    show_cpu_version_line(7, text);
    if (settings.debug_mode)
        print_at(1, 9, yellow,
                 format(" [ %x ] [ %x ] [ %x ] [ %x ] [ %x ] ", text[0], text[1], text[2], text[3], text[4]));
    show_lines({escape_line()});
}

void show_cpu_version_item(const CpuVersionText& text) {
    // The text is captured by reference because it is filled in only while inspection mode is
    // being entered.
    in_inspection_mode([&text] {
        show_cpu_version(text);
        wait_esc();
    });
}

}  // namespace core

// The console's line input.
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace platform {

std::string read_line(std::size_t longest) {
    std::string line;
    const auto take_back = [&line] {
        line.pop_back();
        // Steps back onto the character, blanks it with the space, and steps back again.
        screen().write("\b \b");
    };
    for (Key key = read_key(); key != key_enter; key = read_key()) {
        if (key == key_extended) {
            // The scan code must go too, or cursor left, 0x4B, would enter the line as a K.
            read_key();
        } else if (key == key_backspace) {
            if (!line.empty()) take_back();
        } else if (key == key_esc) {
            while (!line.empty()) take_back();
        } else if (key >= key_space && line.size() < longest) {
            line += static_cast<char>(key);
            screen().write({&line.back(), 1});
        }
    }
    // Only the screen gets the line break; the returned text ends before it.
    screen().write("\n");
    return line;
}

}  // namespace platform

// The screen's byte stream: whatever is written, the terminal gets no control but the painter's own sequences.
#include "platform/screen.h"

#include "platform/host/painter.h"
#include "tests/fuzz/fuzz.h"

void fuzz(std::string_view input) {
    using namespace platform;
    // The input's length picks the code page and the wrapping, so the fuzzer reaches all four
    // combinations without spending bytes of the input on them.
    Screen screen({.code_page = input.size() % 2 == 0 ? CodePage::shift_jis : CodePage::cp437});
    screen.set_wrap(input.size() % 3 != 0);
    screen.write(input);
    require(screen.column() >= 1 && screen.column() <= 80 && screen.row() >= 1 && screen.row() <= 25);

    host::Painter painter;
    painter.restart(80, 24, "");
    const std::string sent = painter.paint(screen);
    for (std::size_t i = 0; i < sent.size(); ++i) {
        const auto byte = static_cast<std::uint8_t>(sent[i]);
        if (byte == '\033') {
            // Jumps to the letter that ends the sequence; a sequence cut short gives npos and
            // fails.
            i = sent.find_first_not_of("[?;0123456789", i + 1);
            require(i != std::string::npos && std::string_view("Hmhl").find(sent[i]) != std::string_view::npos);
        } else {
            // C2 followed by 80 to 9F is a control character in UTF-8.
            const bool upper_control = byte == 0xC2 && static_cast<std::uint8_t>(sent[i + 1]) < 0xA0;
            require(byte >= ' ' && byte != 0x7F && !upper_control);
        }
    }
}

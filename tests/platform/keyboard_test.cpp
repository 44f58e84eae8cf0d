#include <gtest/gtest.h>

#include "platform/host/key_decoder.h"

namespace {

using namespace platform;
using namespace std::string_view_literals;

// Each run of bytes gives the same keys whether it comes in one read or byte by byte.
TEST(KeyDecoder, TurnsTerminalBytesIntoKeys) {
    const struct {
        std::string_view sent;
        std::string_view keys;
    } cases[] = {
        {"a\r\x0F\x1A\x7F", "a\r\x0F\b"},
        {"\033[A\033OB\033[C\033[D", "\0H\0P\0M\0K"sv},
        {"\033", "\033"},
        // Esc is a key like any other, whatever follows it, unless that begins a sequence
        {"\0337", "\0337"},
        {"\033x\033\033y", "\033x\033\033y"},
        {"\033\x7F\033\r\033ｱ", "\033\b\033\r\033\xB1"},
        // Home, F1, F7, Ctrl-Up and the console's F1
        {"\033[H\033OP\033[18~\033[1;5A\033[[A1", "1"},
        // a keypad in application mode
        {"\033Op\033Oq\033Or\033Os\033Ot\033Ou\033Ov\033Ow\033Ox\033Oy", "0123456789"},
        {"\033OM\033Ok\033Om\033On\033Oj\033Oo", "\r+-.*/"},
        {"\0ｱア\xFF"sv, "\xB1"},
    };
    for (const auto& [sent, expected] : cases) {
        for (const bool in_one_read : {true, false}) {
            host::KeyDecoder decoder;
            std::deque<Key> keys;
            if (in_one_read) {
                decoder.feed(sent, keys);
            } else {
                for (const char byte : sent) decoder.feed({&byte, 1}, keys);
            }
            decoder.time_out(keys);
            EXPECT_EQ(std::string(keys.begin(), keys.end()), expected)
                << testing::PrintToString(sent) << (in_one_read ? " in one read" : " byte by byte");
        }
    }
}

}  // namespace

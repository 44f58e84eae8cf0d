#include <gtest/gtest.h>

#include "platform/host/key_decoder.h"

namespace {

using namespace platform;
using namespace std::string_view_literals;

TEST(KeyDecoder, TurnsTerminalBytesIntoKeys) {
    const struct {
        std::string_view sent;
        std::string_view keys;
        bool typed_ahead = false;
    } cases[] = {
        {"a\r\x0F\x1A\x7F", "a\r\x0F\b"},
        {"\033[A\033OB\033[C\033[D", "\0H\0P\0M\0K"sv},
        {"\033", "\033"},
        {"\033\033y", "\033\033y", true},
        // Alt-G; then Home, F1, F7, Ctrl-Up and the console's F1
        {"\033g1", "1"},
        {"\033[H\033OP\033[18~\033[1;5A\033[[A1", "1"},
        {"\0ｱア\xFF"sv, "\xB1"},
    };
    for (const auto& [sent, expected, typed_ahead] : cases) {
        host::KeyDecoder decoder;
        decoder.typed_ahead = typed_ahead;
        std::deque<Key> keys;
        for (const char byte : sent) decoder.feed({&byte, 1}, keys);
        decoder.time_out(keys);
        EXPECT_EQ(std::string(keys.begin(), keys.end()), expected) << testing::PrintToString(sent);
    }
}

}  // namespace

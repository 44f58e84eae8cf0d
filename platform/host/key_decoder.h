// From the bytes that a terminal sends to the keys of a PC.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/keyboard.h"
#include "platform/text.h"

namespace platform::host {

class KeyDecoder {
public:
    CodePage page = CodePage::shift_jis;

    void feed(std::string_view bytes, std::deque<Key>& keys);

    // Whether the last bytes were only the beginning of a key, or else an Esc.
    bool undecided() const { return !pending_.empty(); }

    // Nothing more came: a lone escape byte was the Esc key.
    void time_out(std::deque<Key>& keys);

private:
    std::size_t take_key(std::deque<Key>& keys) const;

    std::string pending_;
};

}  // namespace platform::host

// The keyboard: single keys without echo, and whole lines with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/timing.h"

namespace platform {

using Key = std::uint8_t;

constexpr Key key_backspace = 8;
constexpr Key key_enter = 13;
constexpr Key key_ctrl_o = 15;
constexpr Key key_esc = 27;
constexpr Key key_space = 32;

// A cursor key arrives as `key_extended` followed by its scan code.
constexpr Key key_extended = 0;
constexpr Key scan_up = 0x48;
constexpr Key scan_left = 0x4B;
constexpr Key scan_right = 0x4D;
constexpr Key scan_down = 0x50;

constexpr Key upper_case_key(Key key) { return key >= 'a' && key <= 'z' ? key - ('a' - 'A') : key; }

// Looks without taking. A loop that does nothing else between two looks is put to sleep in them.
bool key_waiting();

Key read_key();

// Nothing if no key came in that time.
std::optional<Key> read_key_within(Duration patience);

void discard_keys();

// Echoes at the cursor until Enter, which starts a new row. Backspace takes back a character, Esc all of them.
std::string read_line(std::size_t longest = 255);

}  // namespace platform

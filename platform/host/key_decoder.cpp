#include "platform/host/key_decoder.h"

#include <bit>

namespace platform::host {
namespace {

constexpr Key ctrl_z = 0x1A;  // arrives where it may not suspend the program
constexpr Key del = 0x7F;

// A keypad in application mode sends ESC O and a letter of the first list for the key at its place in the second.
constexpr std::string_view keypad_letters = "pqrstuvwxyMkmnjo";
constexpr std::string_view keypad_keys = "0123456789\r+-.*/";

// Each of these takes one key off the front of `bytes` and returns its length, or 0 if it has not all arrived.

std::size_t take_sequence(std::string_view bytes, std::deque<Key>& keys) {
    if (bytes.size() < 2) return 0;
    // Esc is a key like any other, also when the next key comes with it.
    if (bytes[1] != '[' && bytes[1] != 'O') {
        keys.push_back(key_esc);
        return 1;
    }
    // The Linux console's function keys have a second bracket before their letter.
    std::size_t last = bytes.starts_with("\033[[") ? 3 : 2;
    while (last < bytes.size() && bytes[last] >= ' ' && bytes[last] < '@' && bytes[last] != '$') ++last;
    if (last >= bytes.size()) return 0;

    constexpr Key cursor_keys[] = {scan_up, scan_down, scan_right, scan_left};
    const std::size_t keypad_key = bytes[1] == 'O' ? keypad_letters.find(bytes[2]) : std::string_view::npos;
    if (last == 2 && bytes[2] >= 'A' && bytes[2] <= 'D') {
        keys.insert(keys.end(), {key_extended, cursor_keys[bytes[2] - 'A']});
    } else if (last == 2 && keypad_key != std::string_view::npos) {
        keys.push_back(static_cast<Key>(keypad_keys[keypad_key]));
    }
    return last + 1;
}

// Only what is one byte in the code page is a key: the second byte of a pair could pass for a menu letter.
std::size_t take_utf8(std::string_view bytes, CodePage page, std::deque<Key>& keys) {
    const auto length = static_cast<std::size_t>(std::countl_one(static_cast<Key>(bytes[0])));
    if (bytes.size() < length) return 0;
    const std::string encoded = encode(bytes.substr(0, length), page);
    if (encoded.size() == 1 && static_cast<Key>(encoded[0]) > del) keys.push_back(static_cast<Key>(encoded[0]));
    return length;
}

}  // namespace

std::size_t KeyDecoder::take_key(std::deque<Key>& keys) const {
    const auto first = static_cast<Key>(pending_[0]);
    if (first == key_esc) return take_sequence(pending_, keys);
    if (first > del) return take_utf8(pending_, page, keys);
    if (first != key_extended && first != ctrl_z) keys.push_back(first == del ? key_backspace : first);
    return 1;
}

void KeyDecoder::feed(std::string_view bytes, std::deque<Key>& keys) {
    pending_ += bytes;
    while (!pending_.empty()) {
        const std::size_t length = take_key(keys);
        if (length == 0) return;
        pending_.erase(0, length);
    }
}

void KeyDecoder::time_out(std::deque<Key>& keys) {
    if (pending_ == "\033") keys.push_back(key_esc);
    pending_.clear();
}

}  // namespace platform::host

/*
 * Builds all key waits on get_key, which makes the hard copy for Ctrl-O but still returns that
 * key, so a wait for other keys ignores it and goes on.
 */
#include "core/keys.h"

#include <algorithm>

#include "core/hard_copy.h"

namespace core {

using namespace platform;

namespace {

Key wait_choice(Key last, bool or_esc) {
    for (;;) {
        const Key key = upper_case_key(wait_any_key());
        // The codes from ':' to '@' lie between '9' and 'A' and are no choices: with `last` at
        // 'C', 1 to 9 and A to C pass.
        if (key >= '1' && key <= last && (key <= '9' || key >= 'A')) return key;
        if (key == key_esc && or_esc) return key;
    }
}

}  // namespace

Key get_key() {
    const Key key = read_key();
    if (key == key_ctrl_o) hard_copy_screen();
    return key;
}

Key poll_key() { return key_waiting() ? get_key() : 0; }

Key wait_any_key() {
    flush_keys();
    return get_key();
}

Key wait_for(std::initializer_list<Key> accepted) {
    for (;;)
        if (const Key key = wait_any_key(); std::ranges::count(accepted, key) > 0) return key;
}

Key wait_choice_key(Key last) { return wait_choice(last, false); }

Key wait_choice_key_or_esc(Key last) { return wait_choice(last, true); }

}  // namespace core

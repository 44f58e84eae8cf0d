// Key waits and choice keys. In all of them Ctrl-O makes a hard copy of the screen.
#pragma once

#include <initializer_list>

#include "platform/keyboard.h"

namespace core {

using platform::Key;

inline void flush_keys() { platform::discard_keys(); }

Key get_key();
// 0 if no key is waiting.
Key poll_key();

// From here on only keys pressed while the wait runs count: type-ahead is dropped.
Key wait_any_key();
Key wait_for(std::initializer_list<Key> accepted);

inline Key wait_enter() { return wait_for({platform::key_enter}); }
inline Key wait_esc() { return wait_for({platform::key_esc}); }
inline Key wait_enter_or_esc() { return wait_for({platform::key_enter, platform::key_esc}); }
inline Key wait_enter_or_space() { return wait_for({platform::key_enter, platform::key_space}); }
inline Key wait_esc_or_space() { return wait_for({platform::key_esc, platform::key_space}); }
inline Key wait_enter_esc_or_space() { return wait_for({platform::key_enter, platform::key_esc, platform::key_space}); }

// The choices run from '1' to '9' and on from 'A', up to `last`.
Key wait_choice_key(Key last);
Key wait_choice_key_or_esc(Key last);

}  // namespace core

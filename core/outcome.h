// How a step that the technician may abandon has ended.
#pragma once

#include <type_traits>

#include "platform/keyboard.h"

namespace core {

enum class Outcome { done = 0, escaped = platform::key_esc };
using enum Outcome;

constexpr Outcome outcome_of(platform::Key key) { return key == platform::key_esc ? escaped : done; }

// Work that returns nothing cannot be escaped.
template <class Work>
Outcome outcome_of_work(Work work) {
    if constexpr (std::is_void_v<decltype(work())>) {
        work();
        return done;
    } else {
        return work();
    }
}

// Runs the steps 0 to count - 1, until one of them is escaped.
template <class Step>
Outcome each_step(int count, Step step) {
    for (int number = 0; number < count; ++number)
        if (step(number) == escaped) return escaped;
    return done;
}

}  // namespace core

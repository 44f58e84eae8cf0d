// The stretches in which a program held interrupts disabled, for the tests and the benchmark that judge its rests.
#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/timing.h"

namespace test {

struct Stretch {
    platform::Duration from, to;
};

// The most that the stretches, in order and apart, hold of any second that begins with one.
inline platform::Duration busiest_second(const std::vector<Stretch>& guards) {
    using namespace std::chrono_literals;
    platform::Duration busiest{}, held{};
    auto last = guards.begin();  // the first that begins outside the second
    for (auto first = guards.begin(); first != guards.end(); held -= first->to - first->from, ++first) {
        for (; last != guards.end() && last->from < first->from + 1s; ++last) held += last->to - last->from;
        const platform::Duration overhang = std::prev(last)->to - std::min(std::prev(last)->to, first->from + 1s);
        busiest = std::max(busiest, held - overhang);
    }
    return busiest;
}

}  // namespace test

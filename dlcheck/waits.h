// Waits that are counted in polls of the time of day, and the limit on waits that might never end.
#pragma once

#include <optional>

#include "platform/timing.h"

namespace dlcheck {

using namespace std::chrono_literals;

// Counts the polls of one whole second, which takes two to three.
void calibrate_delay();

void wait_2s();
void wait_1s();
void wait_half_s();
void wait_quarter_s();
void wait_50th_s();

// Its time runs from the first question, so a wait that ends at once never spends any on reading the clock.
class Patience {
public:
    explicit Patience(std::chrono::seconds length) : length_(length) {}

    bool exhausted();

private:
    std::chrono::seconds length_;
    std::optional<std::chrono::milliseconds> start_;
};

}  // namespace dlcheck

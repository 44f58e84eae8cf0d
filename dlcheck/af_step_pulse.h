// The AF-step pulse adjustment: finds the pulse count of step 2 by trials, and writes the table of all 22 from it.
#pragma once

#include <optional>

namespace dlcheck {

// The steps lie 16 pulses apart.
constexpr int table_pulses(int step_2_pulses, int step) { return step_2_pulses + 16 * (step - 2); }

// What check 1, 2 or 3 of a step tries. Passes count from 0, and the late ones look closer.
int trial_pulses(int step_2_pulses, int step, int check, int pass);

// The technician's answers to the three checks of one step.
struct Answers {
    int plus = 0;
    int minus = 0;
};

// What to take off the pulse count, and so 0 when it is found. Nothing if the two steps disagree or passes run out.
std::optional<int> pulse_correction(Answers at_step_2, Answers at_step_21, int pass);

}  // namespace dlcheck

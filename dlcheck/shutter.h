// Releasing the shutter, and holding it open.
#pragma once

#include <optional>

namespace dlcheck {

// In place of an AF step: the lens goes to a pulse count that the camera's table does not hold.
constexpr int trial_step = 99;

struct Focus {
    int af_step = 1;
    int trial_pulses = 0;
};

struct ExposurePreset {
    int level;
    int shift;
    int film_code;
};

// Without a preset the camera measures the light.
void run_shutter_release(Focus focus, std::optional<ExposurePreset> preset);

enum class Bulb { close, open };

void run_bulb_operation(Bulb action, Focus focus = {});

}  // namespace dlcheck

// Measuring the lens back zone by zone, from the wide end: the technician reads each value off the pedestal.
#pragma once

#include "models/common/lens_back_screens.h"

namespace common {

enum class LensBackEnd { passed = 0, escaped = platform::key_esc, adjustment = 50 };

struct LensBackSteps {
    std::span<const ZoneWindow> windows;
    bool beep_at_prompts = false;
    void (*open_at)(int zone);  // drives the zoom to that zone, from 1, and opens the shutter
    void (*close)();
    void (*abandon)() = nullptr;  // after Esc at the spindle prompt
    std::optional<std::int16_t> (*input)();
    // Corrects the zone, which is then measured again. False if the camera is adjusted by hand instead.
    bool (*adjust)(int index, std::int16_t measured);
};

LensBackEnd measure_zones(const LensBackSteps& steps);

// Reaches the zone moving up, from the zone below it or from home, so that the gears' play is always the same.
void approach_zone(int zone, void (*home)(), void (*zoom_to_zone)(int));

}  // namespace common

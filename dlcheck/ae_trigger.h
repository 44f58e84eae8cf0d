// The AE-trigger pulse adjustment, against a shutter tester.
#pragma once

namespace dlcheck {

// What to take off the trigger value: a pulse for each 0.2 EV, rounded down.
int trigger_correction(float delta_ev);

}  // namespace dlcheck

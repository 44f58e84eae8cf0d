/*
 * Leads the technician through the zones: open the shutter, read the scale, type the value and
 * judge it. measure_zones moves on at choice 1, while choice 3, an input without a value and a
 * successful adjustment all measure the same zone again.
 */
#include "models/common/lens_back.h"

#include "core/console.h"
#include "models/common/prompts.h"

namespace common {

using namespace core;
using namespace platform;

namespace {

// Enter to type the value, Space to open the shutter anew, or Esc.
Key look_through_zone(const LensBackSteps& steps, int index) {
    steps.open_at(index + 1);
    print_at(20, zone_row(index), white, "[###]");
    show_spindle_prompt();
    if (steps.beep_at_prompts) beep(1);
    const Key key = wait_enter_esc_or_space();
    steps.close();
    // After Space the shutter is already closed, and a second key decides: Enter goes on to the
    // input, and another Space makes measure_zones open the zone again.
    return key == key_space ? wait_enter_esc_or_space() : key;
}

}  // namespace

LensBackEnd measure_zones(const LensBackSteps& steps) {
    for (int index = 0; index < std::ssize(steps.windows);) {
        const Key key = look_through_zone(steps, index);
        if (key == key_esc) {
            if (steps.abandon) steps.abandon();
            return LensBackEnd::escaped;
        }
        const auto measured = key == key_enter ? steps.input() : std::nullopt;
        if (!measured) continue;

        show_zone_judgement(index, *measured, steps.windows[index]);
        if (steps.beep_at_prompts) beep(1);
        const Key choice = ask_choice_3_or_esc();
        if (choice == key_esc) return LensBackEnd::escaped;
        if (choice == '1') ++index;
        if (choice == '2' && !steps.adjust(index, *measured)) return LensBackEnd::adjustment;
    }
    return LensBackEnd::passed;
}

void approach_zone(int zone, void (*home)(), void (*zoom_to_zone)(int)) {
    // Zone 3 is reached by way of zone 2, but zone 1 has no zone below it.
    zone == 1 ? home() : zoom_to_zone(zone - 1);
    delay(500ms);
    zoom_to_zone(zone);
    delay(500ms);
}

}  // namespace common

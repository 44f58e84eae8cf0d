// The DL check program with a DL camera on the bench, and the keys that take it through its procedures.
#pragma once

#include <string>

#include "dlcheck/program.h"
#include "sim/dl_camera.h"
#include "tests/support/visit.h"

namespace test::dl {

struct Bench {
    Bench() { visit.folder.add_samples(); }

    void run(const Script& script, int build_delay_constant = 150) {
        visit.play([=] { return dlcheck::program_start(build_delay_constant); }, script);
    }

    sim::DlCamera camera;
    Visit visit{camera};
};

// A number and Enter.
inline Script choose(int number) { return keys(std::to_string(number), enter); }

// Whole screens, from their first key to their last. They bring a new simulated camera to its standards.
inline Script ired_current_keys() { return keys(once_shown{"if end of adjustment."}, enter); }
inline Script af_sensor_keys() { return keys(once_shown{"if adjustment is finished."}, enter); }
inline Script af_accuracy_keys() { return keys(repeated(3, keys(enter, space, enter)), enter); }
inline Script far_limit_keys() { return keys(enter, once_shown{"If you checked"}, enter); }
inline Script af_step_pulse_keys() { return keys(" ++ ++", repeated(6, keys(space)), enter); }
inline Script ae_accuracy_keys() { return keys(enter, enter, enter, enter, space, enter, enter, enter, enter); }
inline Script ae_trigger_keys() { return keys(enter, "1.0", enter, enter); }

inline Script af_half() {
    return keys(ired_current_keys(), af_sensor_keys(), af_accuracy_keys(), far_limit_keys(), af_step_pulse_keys());
}
inline Script ae_half() { return keys(ae_accuracy_keys(), ae_trigger_keys()); }

// Each of these goes from the main menu back to it.
inline Script af_item(int number, const Script& screen) { return keys(choose(1), choose(number), screen, choose(8)); }
inline Script ae_item(int number, const Script& screen) { return keys(choose(2), choose(number), screen, choose(5)); }
inline Script af_chain() { return keys(choose(1), choose(1), af_half(), ae_half()); }
inline Script ae_chain() { return keys(choose(2), choose(1), ae_half(), af_half()); }
inline Script rewrite_word(int address, int value) {
    return keys(choose(3), choose(2), choose(address), choose(value), choose(2), choose(3));
}
inline Script rewrite_bytes(int address, int high, int low) {
    return keys(choose(3), choose(2), choose(address), choose(high), choose(low), choose(2), choose(3));
}

}  // namespace test::dl

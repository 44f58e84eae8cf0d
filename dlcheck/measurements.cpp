/*
 * Starts the camera's distance, light and A/D functions and returns the values they leave behind.
 * Each measurement waits for idle lines, runs its function, waits again and then fetches the
 * results in one transfer list. Results are matched to fields by their position in that list, so
 * the list and the return line must be changed together.
 */
#include "dlcheck/measurements.h"

#include <algorithm>

#include "dlcheck/mailbox.h"
#include "dlcheck/outputs.h"

namespace dlcheck {

using namespace bytes;

AfResults run_af_measurement(int setting) {
    wait_lines_idle();
    run_function(Pair::af_first, write_cell(cells::af_setting, setting));
    wait_lines_idle();
    run_function(Pair::af_second);
    wait_lines_idle();
    const auto results =
        run_transfer_list({read_byte(af_steps[0]), read_byte(af_steps[1]), read_byte(af_steps[2]), read_byte(af_total),
                           read_byte(af_sums[0]), read_byte(af_sums[1]), read_byte(af_sums[2]), read_byte(af_extras[0]),
                           read_byte(af_extras[1]), read_byte(af_extras[2])});
    return {{results[0], results[1], results[2]}, results[3], {results[4], results[5], results[6]}};
}

AeResults run_ae_measurement() {
    wait_lines_idle();
    run_transfer_list({write_cell(cells::at_1fa, 1)});
    wait_50th_s();
    run_function(Pair::ae_measurement);
    wait_lines_idle();
    const auto results = run_transfer_list(
        {read_byte(centre_bv), read_byte(outer_bv), read_byte(centre_ev), read_byte(outer_ev), read_byte(exposure_ev)});
    return {results[0], results[1], results[2], results[3], results[4]};
}

AeResults prepare_and_run_ae_measurement() {
    wait_lines_idle();
    // The byte is read after function pair 17 has run, limited to 16 and written back below: 20
    // becomes 16, while 9 stays 9. This and the film code must be in place before the measurement
    // starts.
    const int shift = std::min<int>(run_function_pair_17(), 16);
    const int film = read_port_ff8_code();
    run_transfer_list({write_byte(exposure_shift, shift), write_byte(film_code, film)});
    return run_ae_measurement();
}

int run_ad_conversion() {
    wait_lines_idle();
    run_function(Pair::ad_conversion);
    wait_lines_idle();
    const auto [high, low] = run_transfer_list({read_cell(cells::ad_high), read_cell(cells::ad_low)});
    // The high cell counts sixteens: high 10 and low 5 give 165.
    return 16 * high + low;
}

}  // namespace dlcheck

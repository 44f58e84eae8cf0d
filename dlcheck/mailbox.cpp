/*
 * Runs camera functions by sending transfer lists that hold a function's parameters, its code pair
 * and the execute frame. Most pairs come from the model data in the shared state, which must be
 * loaded first; the CPU version has a fixed pair and can be asked for before that. Many calls wait
 * for idle lines before they start, but the zoom calls do not, so their callers must see to that.
 */
#include "dlcheck/mailbox.h"

#include "platform/numbers.h"

namespace dlcheck {
namespace {

using namespace platform;

// The one function that is run before the model data file is read.
constexpr FunctionPair report_cpu_version{0x00, 0x15};

// From zone 1 on.
constexpr std::array zone_codes{7, 6, 6, 4, 5, 1, 0, 2, 3, 11, 10, 8, 9, 13, 12, 14, 15};

}  // namespace

void eeprom_write_via_mailbox(int address, int value) {
    wait_lines_idle();
    run_function(Pair::eeprom_write, write_byte(function_mailbox::eeprom_address, address),
                 write_byte(function_mailbox::eeprom_high, high_byte(value)),
                 write_byte(function_mailbox::eeprom_low, low_byte(value)));
}

std::int16_t eeprom_read_via_mailbox(int address) {
    wait_lines_idle();
    run_function(Pair::eeprom_read, write_byte(function_mailbox::eeprom_address, address));
    // The function has to finish before its two result bytes are fetched.
    wait_lines_idle();
    const auto [high, low] =
        run_transfer_list({read_byte(function_mailbox::eeprom_high), read_byte(function_mailbox::eeprom_low)});
    // The cast keeps all sixteen bits, so bytes 255 and 255 come back as -1.
    return static_cast<std::int16_t>(make_word(high, low));
}

void run_camera_function() {
    wait_lines_idle();
    run_function(Pair::after_adjustment);
}

void run_function_pair_4() {
    wait_lines_idle();
    run_function(Pair::before_adjustment);
}

void run_function_pair_15() {
    wait_lines_idle();
    run_function(Pair::before_ae_adjustment);
}

std::uint8_t run_function_pair_17() {
    wait_lines_idle();
    run_function(Pair::before_ae_measurement);
    return run_transfer_list({read_byte(bytes::exposure_shift)})[0];
}

std::uint8_t read_cpu_version() {
    wait_lines_idle();
    run_function(report_cpu_version);
    return run_transfer_list({read_byte(function_mailbox::cpu_version)})[0];
}

void clear_location_1fc() { run_transfer_list({write_byte(bytes::at_1fc, 0)}); }

void quit_inspection_mode() { run_transfer_list({write_cell(cells::at_00d, 0), leave_frame}); }

void set_zoom_zone(int zone) {
    if (zone == reset_zone) return zoom_reset();
    // Zone 1 takes the first code, so zone 4 takes index 3, which is code 4. A zone outside 0 to
    // 17 makes `at` throw before anything is sent.
    run_function(Pair::zoom, write_byte(bytes::zoom_code, zone_codes.at(zone - 1)));
}

void zoom_reset() { run_function(Pair::zoom_reset); }

}  // namespace dlcheck

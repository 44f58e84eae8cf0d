// The camera's functions, which it runs from its mailbox: the EEPROM, the zoom, and those that stand alone.
#pragma once

#include <concepts>

#include "dlcheck/state.h"
#include "dlcheck/transfer_list.h"

namespace dlcheck {

// One list: the frames that the function needs, if any, then its code, its argument and the execute frame.
void run_function(FunctionPair pair, std::same_as<Frame> auto... first) {
    run_transfer_list({first..., write_byte(function_mailbox::code, pair.code),
                       write_byte(function_mailbox::argument, pair.argument), execute_frame});
}

void run_function(Pair pair, std::same_as<Frame> auto... first) { run_function(state.model[pair], first...); }

// The value's low sixteen bits are written.
void eeprom_write_via_mailbox(int address, int value);
std::int16_t eeprom_read_via_mailbox(int address);

void run_camera_function();
void run_function_pair_4();
void run_function_pair_15();
std::uint8_t run_function_pair_17();

std::uint8_t read_cpu_version();
void clear_location_1fc();

// The leave frame never counts as done, so this ends in a `LinkFailure`, after three tries.
void quit_inspection_mode();

constexpr int reset_zone = 0;
constexpr int tele_zone = 1;
constexpr int wide_zone = 16;

// Zones 0 to 17.
void set_zoom_zone(int zone);
void zoom_reset();

}  // namespace dlcheck

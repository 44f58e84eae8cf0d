// What is driven straight through the camera's port cells: LEDs, flash, film motor and LCD.
#pragma once

#include <array>
#include <cstdint>

#include "dlcheck/waits.h"

namespace dlcheck {

void reset_output_ports();
void reset_port_control();
void reset_ports();

// The film speed that the DX contacts give, 0 to 7.
int read_port_ff8_code();

struct Leds {
    bool sb = false;
    bool af = false;
    bool self_timer = false;
};

void set_led_outputs(Leds lit);

struct FlashSignals {
    bool NL1;      // ready to fire
    bool NL2;      // fully charged
    int ff3_base;  // port cell FF3 with bit 3 set
};

// With both, the pre-flash comes first.
struct Flashes {
    bool pre;
    bool full;
};

constexpr auto flash_patience = 60s;

FlashSignals read_flash_signals();
FlashSignals flash_charge_step();
// False, and nothing is fired, if the flash does not get ready within `flash_patience`.
[[nodiscard]] bool fire_flash(Flashes wanted);

// Bit 0 pulls down port cell FF3's line, and bit 1 that of FF5.
enum class Motor { stop = 0, wind = 1, rewind = 2, both_lines = 3 };

void drive_wr_motor(Motor mode);

using LcdSegmentFlags = std::array<bool, 24>;

void lcd_all_segments_on();
void lcd_all_segments_off();
void write_lcd_segment_pattern(const LcdSegmentFlags& lcd_segment_flags);

}  // namespace dlcheck

/*
 * Plays the camera's memories and functions as the PC meets them over the wire. Frames reach
 * read_cell and write_cell, where the port cells act on flash and motor, while a function code
 * placed in the mailbox cells is run by execute, which leaves its results in cells for later
 * reads. The adjustments exist twice, as EEPROM words and as a RAM copy. Metering, ranging and the
 * shutter trigger use the copy, so load_adjustments has to come before them, and a change to the
 * copy reaches the EEPROM only through store_adjustments.
 */
#include "sim/dl_camera.h"

#include <algorithm>

#include "sim/dl_sensors.h"
#include "sim/reading.h"

namespace sim {
namespace {

// Code and argument. The others of the sample file prepare nothing that is simulated.
enum Function {
    report_version = 0x0015,
    write_eeprom = 0x2161,
    read_eeprom = 0x2262,
    store_ram = 0x2363,
    load_ram = 0x2464,
    convert_battery = 0x2565,
    meter = 0x2767,
    range = 0x2A6A,
    open_shutter = 0x2C6C,
    close_shutter = 0x2D6D,
    retract_zoom = 0x2E6E,
    move_zoom = 0x3070,
    report_lens = 0x3171,
};

enum Address {
    bulb_cell = 0x00A,
    brightness = 0x018,  // centre, outer
    film_speed = 0x01C,
    exposure_values = 0x01E,  // centre, outer, used
    lens_shift = 0x04A,
    zoom_target = 0x04C,
    af_results = 0x05C,  // centre, left, right, total
    af_step = 0x064,
    af_sums = 0x066,
    ad_low_cell = 0x101,
    ad_high_cell = 0x102,
    ae_offsets = 0x180,
    ae_gain = 0x184,
    ae_trigger = 0x188,
    af_offsets = 0x190,
    af_near_slopes = 0x196,
    af_far_slopes = 0x19C,
    mailbox_argument = 0x1DE,
    mailbox_code = 0x1E0,
    mailbox_version = 0x1E4,
    mailbox_high = 0x1E6,
    mailbox_cell = 0x1E8,
    mailbox_low = 0x1EA,
    first_port = 0xFF0,
    ready_port = 0xFF1,
    encoder_port = 0xFF2,
    drive_port = 0xFF3,
    select_port = 0xFF4,
    trigger_port = 0xFF5,
    film_port = 0xFF8,
};

// The camera works with a copy in RAM of these EEPROM cells, low byte first.
constexpr int first_adjustment = 4;
constexpr int last_adjustment = 12;
// Each 16-bit word spreads over four cells. EEPROM cell 6 goes to 0x188, which is ae_trigger, and
// cell 8 to 0x190, which is af_offsets, so those addresses depend on this spacing.
constexpr int copy_of(int cell) { return ae_offsets + 4 * (cell - first_adjustment); }

constexpr int af_steps = 22;
// Steps count from 1, so the table fills cells 26 to 47.
constexpr int cell_of(int step) { return 25 + step; }
constexpr int true_trigger = 300;
constexpr double ev_per_trigger_pulse = 0.2;

constexpr int cpu_version = 23;
constexpr int iso_100_contacts = 5;
constexpr Duration time_to_ready = 400ms;
constexpr Duration time_to_full = 700ms;

}  // namespace

DlCamera::DlCamera() {
    eeprom[4] = 86 << 8 | 95;  // AE offsets
    eeprom[5] = 120;           // AE gain
    eeprom[6] = true_trigger + 5;
    eeprom[8] = 40 << 8 | 40;  // from here on, the AF offsets and slopes
    eeprom[9] = 128 << 8 | 40;
    eeprom[10] = eeprom[11] = eeprom[12] = 128 << 8 | 128;
    for (int step = 1; step <= af_steps; ++step) eeprom[cell_of(step)] = true_pulses(step) + 8;

    std::fill(&cells[first_port], &cells[film_port], 15);
    cells[film_port] = iso_100_contacts;
}

// Only the low eight bits of the value are kept. Callers rely on this to pass a whole EEPROM word
// for its low byte; a sum of 258 would be stored as 2.
void DlCamera::set_byte(int address, int value) {
    cells[address] = value & 15;
    cells[address + 1] = value >> 4 & 15;
}

// Does what the screen tells the person at the bench to do. A screen that names no light or
// distance leaves the last setting, and set_lid_open ignores a repeat, so following the same
// screen twice does not restart the camera.
void DlCamera::follow(const platform::Screen& screen) {
    if (screen_says(screen, "Close battery chamber lid")) set_lid_open(false);
    if (screen_says(screen, "Open battery chamber lid")) {
        set_lid_open(true);
        shutter_open = false;
    }
    light_value = number_after(screen, " to LV").value_or(light_value);
    chart_metres = screen_says(screen, "6.5 m") ? 6.5 : number_after(screen, "paper at").value_or(chart_metres);
}

// The charge bits are worked out at each read from the time since charging began, whatever the
// stored cell says. Film contacts of 5 read as 13 once 700 ms have passed.
std::uint8_t DlCamera::read_cell(int address) {
    if (address == ready_port) return (cells[address] & ~1) | charged_for(time_to_ready);
    if (address == film_port) return (cells[address] & ~8) | charged_for(time_to_full) << 3;
    return cells[address];
}

// One line winds and the other rewinds.
bool DlCamera::motor_turns() const {
    return cells[select_port] == 4 && ((cells[drive_port] & 8) == 0 || (cells[trigger_port] & 4) == 0);
}

bool DlCamera::charger_runs() const { return cells[select_port] == 2 && (cells[drive_port] & 8) == 0; }

// Of the drive port only bit 3 is an output. Low, it starts the charger, or chooses the pre-flash.
void DlCamera::write_cell(int address, std::uint8_t value) {
    cells[address] = address == drive_port ? (cells[address] & 7) | (value & 8) : value;
    const bool driven = (cells[drive_port] & 8) == 0;
    // The selector has to be at 2 before this write, as a change of the selector alone starts no
    // charge. A charge already begun keeps its start time.
    if (address == drive_port && charger_runs() && flash_charges && !charging_since_) charging_since_ = now();
    // Either flash needs only the 400 ms charge and spends it, so the next one has to wait for a
    // new charge.
    if (address == trigger_port && (value & 8) == 0 && cells[select_port] == 6 && charged_for(time_to_ready)) {
        ++(driven ? pre_flashes : full_flashes);
        charging_since_.reset();
    }
}

Duration DlCamera::execute() {
    std::uint16_t& cell = eeprom[byte(mailbox_cell) % eeprom.size()];
    switch (byte(mailbox_code) << 8 | byte(mailbox_argument)) {
        case report_version: set_byte(mailbox_version, cpu_version); break;
        case write_eeprom: cell = byte(mailbox_high) << 8 | byte(mailbox_low); return 5ms;
        case read_eeprom:
            set_byte(mailbox_high, cell >> 8);
            set_byte(mailbox_low, cell);
            break;
        case store_ram: store_adjustments(); return 20ms;
        case load_ram: load_adjustments(); break;
        case convert_battery:
            cells[ad_high_cell] = dl::battery_reading(battery_volts) >> 4;
            cells[ad_low_cell] = dl::battery_reading(battery_volts) & 15;
            break;
        case meter: measure_light(); return 5ms;
        case range: measure_distance(); return 5ms;
        case open_shutter: release(); return 10ms;
        case close_shutter: shutter_open = shutter_open && pc.hold; break;
        case retract_zoom: zoom_code.reset(); return 20ms;
        case move_zoom: zoom_code = cells[encoder_port] = cells[zoom_target]; return 20ms;
        case report_lens: set_byte(lens_shift, 18); break;
        default: break;
    }
    return 500us;
}

void DlCamera::load_adjustments() {
    for (int cell = first_adjustment; cell <= last_adjustment; ++cell) {
        set_byte(copy_of(cell), eeprom[cell]);
        set_byte(copy_of(cell) + 2, eeprom[cell] >> 8);
    }
}

// Writes all nine words back, not just changed ones, so a new camera's copy has to be loaded first
// or its zeros would replace the EEPROM's values.
void DlCamera::store_adjustments() {
    for (int cell = first_adjustment; cell <= last_adjustment; ++cell) eeprom[cell] = word(copy_of(cell));
}

// The total is the nearest of the three zones.
void DlCamera::measure_distance() {
    std::uint8_t nearest = 0;
    for (int zone = 0; zone < 3; ++zone) {
        const int place = 2 * zone;
        const dl::AfTrim trim{byte(af_offsets + place), byte(af_near_slopes + place), byte(af_far_slopes + place)};
        const std::uint8_t reading = dl::af_reading(zone, chart_metres, trim);
        nearest = std::max(nearest, reading);
        set_byte(af_results + place, reading);
        set_byte(af_sums + place, dl::af_sum(zone, chart_metres));
    }
    set_byte(af_results + 6, nearest);
}

// A film code of 2 is ISO 100, at which the exposure value is the light value.
void DlCamera::measure_light() {
    for (int zone = 0; zone < 2; ++zone) {
        const int place = 2 * zone;
        const int reading = dl::ae_reading(zone, light_value, byte(ae_offsets + place), byte(ae_gain));
        set_byte(brightness + place, reading);
        // One step of the film code is worth 8 eighths, a whole EV.
        set_byte(exposure_values + place, reading + 8 * (byte(film_speed) - 1));
    }
    set_byte(exposure_values + 4, (byte(exposure_values) + byte(exposure_values + 2)) / 2);
}

void DlCamera::release() {
    ++releases;
    shutter_open = cells[bulb_cell] == 1;
    // The trigger comes from the RAM copy, so a trial value counts before it is stored. The 305
    // set at the start gives 5 * 0.2 = 1 EV.
    exposure_error = (word(ae_trigger) - true_trigger) * ev_per_trigger_pulse;
    // The step table has no RAM copy and is read straight from the EEPROM. A step outside 1 to 22
    // leaves the pulses of the release before.
    if (const int step = byte(af_step); step >= 1 && step <= af_steps)
        lens_pulses = static_cast<std::int16_t>(eeprom[cell_of(step)]);
}

}  // namespace sim

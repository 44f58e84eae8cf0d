// One byte, most significant bit first and both ways at once:
//
//   DCD  camera  ___/^^^^^^^^^^^^^^^^^^^^^^^^ ~ ^^^^^^^^^^\_____   ready for a byte, or inside one
//   DTR  PC      ^^^^^^^^^^^\________________ ~ _____________/^^   request, once DCD has been steady
//   RI   camera  _____________/^^^\___/^^^\__ ~ _/^^^\__________   bit clock
//   RTS  PC      ^^^^^^^^^^^^^^X__7____X__6__ ~ __X__0_______/^^   set after RI rises
//   CTS  camera  _____________X___7___X___6__ ~ _X___0___X______   read as RI falls, inverted
#include "camterm/wire.h"

#include <optional>

#include "platform/numbers.h"
#include "platform/screen.h"

namespace camterm {
namespace {

using platform::bit;
using platform::in;
using platform::out;
using platform::Port;

constexpr Port com1 = 0x3F0;
constexpr Port com2 = 0x2F0;

// The registers within a port's block.
constexpr Port ier = 0x9;
constexpr Port lcr = 0xB;
constexpr Port mcr = 0xC;
constexpr Port msr = 0xE;

constexpr std::uint8_t dtr = bit(0);
constexpr std::uint8_t rts = bit(1);
constexpr std::uint8_t break_on = bit(6);
constexpr std::uint8_t cts = bit(4);
constexpr std::uint8_t ri = bit(6);
constexpr std::uint8_t dcd = bit(7);
constexpr std::uint8_t all_inputs = dcd | ri | cts;

constexpr std::uint8_t seconds_register_without_nmi = 0x80;
constexpr int phase_seconds = 10;
constexpr int closing_seconds = 1;
// An edge could slip by while the clock is read, so only a wait that has already been this long looks at it.
constexpr int polls_per_deadline_test = 4096;

struct Driver {
    std::uint8_t wire_mcr_copy = dtr | rts;
    bool wire_active = false;
    bool wire_found = false;
    Port wire_base = com1;
    int wire_deadline = 0;  // a second of the minute
    int wire_debounce_count = 0;
} driver;

std::uint8_t read_inputs() { return in(driver.wire_base | msr) & all_inputs; }

void set_outputs(std::uint8_t lines) {
    driver.wire_mcr_copy = lines;
    out(driver.wire_base | mcr, lines);
}

// Made of port accesses, so that it follows the bus and not the processor. It is COM1's on either port.
void wire_io_delay() {
    const std::uint8_t value = in(com1 | lcr);
    for (int i = 0; i < 8; ++i) out(com1 | lcr, value);
}

int read_seconds() {
    out(platform::rtc_index_port, seconds_register_without_nmi);
    const std::uint8_t bcd = in(platform::rtc_data_port);
    return (bcd >> 4) * 10 + (bcd & 0x0F);
}

int second_after(int second) {
    for (;;)
        if (const int now = read_seconds(); now != second) return now;
}

void wire_wait_second() {
    int second = read_seconds();
    for (int again = read_seconds(); again != second; again = read_seconds()) second = again;
    second_after(second);
}

void wire_set_deadline() {
    int second = 0;
    do {
        second = read_seconds();
        wire_io_delay();
    } while (read_seconds() != second);
    driver.wire_deadline = (second + phase_seconds) % 60;
}

// A deadline never lies further ahead than a phase and its closing; the rest of the minute is past it.
bool deadline_has_come() {
    const int second = read_seconds();
    const int ahead = (driver.wire_deadline - second + 60) % 60;
    return read_seconds() == second && (ahead == 0 || ahead > phase_seconds + closing_seconds);
}

// The polls that fit into about 1/2048 s.
int measure_debounce() {
    const int second = second_after(read_seconds());
    std::uint32_t polls = 0;
    do {
        wire_io_delay();
        ++polls;
    } while (read_seconds() == second);
    return static_cast<int>(polls & 0xFFFFFF) / 2048 + 1;
}

bool inputs_at_next_second_are(std::uint8_t levels) {
    wire_wait_second();
    return read_inputs() == levels;
}

// With no camera on it, the interface gives the break line back on all three inputs.
bool interface_answers(Port base) {
    driver.wire_base = base;
    out(base | ier, 0);
    out(base | lcr, 0);
    set_outputs(dtr | rts);
    bool all_low = false;
    for (int look = 0; look < 2 && !all_low; ++look) all_low = inputs_at_next_second_are(0);
    if (!all_low) return false;
    out(base | lcr, break_on);
    return inputs_at_next_second_are(all_inputs);
}

// The first reading that meets the condition; nothing if the deadline comes first.
std::optional<std::uint8_t> await(auto condition) {
    do {
        for (int poll = 0; poll < polls_per_deadline_test; ++poll)
            if (const std::uint8_t inputs = read_inputs(); condition(inputs)) return inputs;
    } while (!deadline_has_come());
    return std::nullopt;
}

constexpr auto high(std::uint8_t line) {
    return [line](std::uint8_t inputs) { return (inputs & line) != 0; };
}
constexpr auto low(std::uint8_t line) {
    return [line](std::uint8_t inputs) { return (inputs & line) == 0; };
}

// DCD low in two readings running.
bool await_idle() {
    int lows = 0;
    return await([&lows](std::uint8_t inputs) { return (lows = inputs & dcd ? 0 : lows + 1) == 2; }).has_value();
}

bool dcd_stays_high() {
    for (int i = 0; i < driver.wire_debounce_count; ++i) {
        if (!(read_inputs() & dcd)) return false;
        wire_io_delay();
    }
    return read_inputs() & dcd;
}

bool await_ready() {
    while (await(high(dcd))) {
        if (dcd_stays_high()) return true;
        if (deadline_has_come()) break;
    }
    return false;
}

struct Exchange {
    WireStatus status;
    std::uint8_t received = 0;
};

// `late` is the status if the deadline comes.
Exchange wire_exchange_byte(std::uint8_t byte, WireStatus late) {
    set_outputs(dtr | rts);
    if (!await_ready()) return {late};
    set_outputs(rts);
    if (!await(high(ri))) return {late};

    int inverted = 0;
    for (int number = 7; number >= 0; --number) {
        set_outputs(byte & bit(number) ? rts : 0);
        const auto at_fall = await(low(ri));
        if (!at_fall) return {late};
        inverted = inverted << 1 | (*at_fall & cts ? 1 : 0);
        if (number == 0) break;

        const auto at_rise = await([](std::uint8_t inputs) { return (inputs & ri) || !(inputs & dcd); });
        if (!at_rise) return {late};
        if (!(*at_rise & dcd)) {
            set_outputs(dtr | rts);
            return {WireStatus::byte_broken};
        }
    }

    if (!await_idle()) return {late};
    set_outputs(dtr | rts);
    return {WireStatus::done, platform::low_byte(~inverted)};
}

WireStatus opening_phase() {
    while (!deadline_has_come()) {
        const std::uint8_t first = read_inputs();
        if (!((first | read_inputs()) & dcd)) return WireStatus::done;
    }
    return WireStatus::never_idle;
}

WireStatus send_phase(int count) {
    constexpr WireStatus late = WireStatus::send_late;
    if (!await_idle()) return late;
    set_outputs(dtr | rts);
    for (int i = 0; i < count; ++i) {
        if (deadline_has_come()) return late;
        const Exchange exchange = wire_exchange_byte(platform::low_byte(wire_tx_buffer[i]), late);
        if (exchange.status != WireStatus::done) return exchange.status;
    }
    return WireStatus::done;
}

WireStatus receive_phase(int count) {
    constexpr WireStatus late = WireStatus::receive_late;
    if (!await_idle()) return late;
    wire_set_deadline();
    for (int i = 0; i < count; ++i) {
        if (deadline_has_come()) return late;
        const Exchange exchange = wire_exchange_byte(0xFF, late);
        if (exchange.status != WireStatus::done) return exchange.status;
        wire_rx_buffer[i] = exchange.received;
    }
    return WireStatus::done;
}

WireStatus closing_phase() {
    driver.wire_deadline = (driver.wire_deadline + closing_seconds) % 60;
    set_outputs(driver.wire_mcr_copy | dtr);
    const bool idle = await_idle();
    set_outputs(driver.wire_mcr_copy | rts);
    return idle ? WireStatus::done : WireStatus::end_late;
}

WireStatus transaction(int tx_count, int rx_count) {
    if (!driver.wire_found || tx_count < 0 || rx_count < 0) return WireStatus::refused;
    if (rx_count > wire_capacity - tx_count || tx_count + rx_count == 0) return WireStatus::refused;
    wire_set_deadline();
    if (read_inputs() == all_inputs) return WireStatus::no_camera;

    WireStatus status = opening_phase();
    if (status == WireStatus::done && tx_count > 0) status = send_phase(tx_count);
    if (status == WireStatus::done && rx_count > 0) status = receive_phase(rx_count);
    const WireStatus closing = closing_phase();
    return status == WireStatus::done ? closing : status;
}

}  // namespace

void wire_load() {
    driver = {};
    wire_tx_buffer.fill(0xFFFF);
    wire_rx_buffer.fill(0xFFFF);
}

int wire_init() {
    driver.wire_active = true;
    driver.wire_debounce_count = measure_debounce();
    const bool com2_missing = in(com2 | msr) == 0xFF;
    driver.wire_found = interface_answers(com2_missing ? com1 : com2) || interface_answers(com2_missing ? com2 : com1);
    return driver.wire_found ? 0 : wire_not_found;
}

WireStatus wire_transfer(int tx_count, int rx_count) {
    const platform::InterruptGuard guard;
    const WireStatus wire_status = transaction(tx_count, rx_count);
    out(platform::rtc_index_port, 0);
    return wire_status;
}

void wire_close() {
    if (!driver.wire_active) return;
    set_outputs(dtr | rts);
    out(driver.wire_base | lcr, 0);
}

int wire_reset() {
    driver.wire_found = driver.wire_active = false;
    return wire_not_found;
}

int wire_select_com1() {
    driver.wire_base = com1;
    return wire_reset();
}

std::uint16_t wire_line_status() { return driver.wire_active ? platform::make_word(read_inputs(), 0) : 0; }

void wire_print_hex(std::uint16_t value) { platform::screen().write(platform::format("%04X", value)); }

}  // namespace camterm

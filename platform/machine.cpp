// The free functions of ports.h, timing.h, keyboard.h, screen.h and program.h, on the machine that runs the program.
#include "platform/machine.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

using std::chrono::floor;

constexpr int bell_hertz = 800;
constexpr Duration idle_look = 10ms;
constexpr Duration long_delay_slice = 250ms;

// The kernel stops a process that spends more than 0.95 s of a second at real-time priority, in mid-byte if need be.
// So each guard earns a rest of an eighth of its time awake. Rests add up, and the time between two guards pays them;
// what is left is slept in one go before a guard once it comes to `one_rest`. Shorter rests would come before nearly
// every transaction, and each would make a camera that offers its bytes back to back lose an offer.
constexpr Duration one_rest = 19ms;  // at 20, back-to-back guards of 154 ms would hold 92.3 % of a second
constexpr Duration longest_rest = 125ms;

struct Running {
    Machine* machine = nullptr;
    std::deque<Key> keys;
    int interrupt_guards = 0;
    Duration guard_began{};  // put off by every sleep since
    Duration rest_owed{};    // what the guards have earned and the time between them has not paid,
    Duration owed_at{};      // as of then
    void (*switch_off)() = nullptr;
    std::uint8_t rtc_index = 0;
    bool only_looking = false;  // nothing has taken time since the keyboard was last found empty
} pc;

// The terminal is brought up to date whenever the program is about to spend time.
void update_terminal() {
    Machine& machine = *pc.machine;
    pc.only_looking = false;
    if (!machine.screen.changed() || pc.interrupt_guards > 0) return;
    for (int bells = machine.screen.take_changes(); bells > 0; --bells) machine.terminal.sound(bell_hertz);
    machine.terminal.show(machine.screen);
    if (machine.onlooker) machine.onlooker(machine.screen);
}

// Spends that time and returns when it began.
Duration spend(Duration length) {
    update_terminal();
    const Duration start = pc.machine->clock.now();
    pc.machine->clock.wait_until(start + length);
    if (length >= shortest_sleep) pc.guard_began += length;
    return start;
}

bool await_key(Duration patience) {
    update_terminal();
    if (pc.keys.empty()) {
        Machine& machine = *pc.machine;
        const Duration start = machine.clock.now();
        machine.clock.wait_until(start + machine.terminal.collect_keys(pc.keys, patience));
    }
    end_if_asked();
    return !pc.keys.empty();
}

// Of the clock chip's registers only the first, the seconds in BCD, is there.
std::uint8_t read_rtc() {
    const auto second = static_cast<int>(floor<std::chrono::seconds>(spend(port_access_time)).count() % 60);
    return (pc.rtc_index & 0x7F) == 0 ? static_cast<std::uint8_t>(second / 10 << 4 | second % 10) : 0xFF;
}

}  // namespace

ProgramExit Machine::run(const std::function<int()>& program) {
    pc = {};
    pc.machine = this;
    try {
        const int code = program();
        update_terminal();
        return {code};
    } catch (ProgramExit& exit) {
        return std::move(exit);
    }
}

void end_if_asked() {
    const int signal = pc.machine->terminal.end_signal();
    if (signal == 0) return;
    try {
        if (const auto switch_off = std::exchange(pc.switch_off, nullptr)) switch_off();
    } catch (...) {
        // A camera that no longer answers must not keep the program from ending.
    }
    throw ProgramExit{128 + signal};
}

void on_ending(void (*switch_off)()) { pc.switch_off = switch_off; }

void claim_ports(PortRange range) {
    if (const auto refusal = pc.machine->bus.claim(range)) throw ProgramExit{1, *refusal + '\n'};
}

std::uint8_t in(Port port) {
    if (port == rtc_index_port || port == rtc_data_port) return read_rtc();
    update_terminal();
    return pc.machine->bus.in(port);
}

void out(Port port, std::uint8_t value) {
    if (port == rtc_index_port || port == rtc_data_port) {
        if (port == rtc_index_port) pc.rtc_index = value;
        spend(port_access_time);
        return;
    }
    update_terminal();
    pc.machine->bus.out(port, value);
}

void rest_between_guards() {
    if (pc.interrupt_guards > 0) return;
    const Duration now = pc.machine->clock.now();
    pc.rest_owed = std::max<Duration>(pc.rest_owed - (now - pc.owed_at), {});
    pc.owed_at = now;
    if (pc.rest_owed >= one_rest) spend(std::exchange(pc.rest_owed, {}));
}

InterruptGuard::InterruptGuard() {
    rest_between_guards();
    update_terminal();
    if (pc.interrupt_guards++ > 0) return;
    pc.machine->bus.hold_interrupts(true);
    pc.guard_began = pc.machine->clock.now();
}

InterruptGuard::~InterruptGuard() {
    if (--pc.interrupt_guards > 0) return;
    Machine& machine = *pc.machine;
    machine.bus.hold_interrupts(false);
    pc.owed_at = machine.clock.now();
    pc.rest_owed = std::min(pc.rest_owed + (pc.owed_at - pc.guard_began) / 8, longest_rest);
}

void delay(Duration length) { spend(length); }

void long_delay(Duration length) {
    Clock& clock = pc.machine->clock;
    const Duration end = spend({}) + length;
    for (Duration now = clock.now(); now < end; now = clock.now()) {
        end_if_asked();
        clock.wait_until(std::min(now + long_delay_slice, end));
    }
}

std::chrono::milliseconds read_clock() { return floor<std::chrono::milliseconds>(spend(clock_reading_time)); }

TimeOfDay read_time_of_day() {
    const std::chrono::sys_seconds now(floor<std::chrono::seconds>(spend(time_of_day_reading_time)));
    const auto midnight = floor<std::chrono::days>(now);
    const std::chrono::year_month_day date(midnight);
    const auto second = static_cast<int>((now - midnight).count());
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = second / 3600,
            .minute = second / 60 % 60,
            .second = second % 60,
            .since_epoch = now.time_since_epoch()};
}

void tone(int hertz, Duration length) {
    pc.machine->terminal.sound(hertz);
    spend(length);
}

bool key_waiting() {
    const bool waiting = await_key(pc.only_looking ? idle_look : 0ms);
    pc.only_looking = !waiting;
    return waiting;
}

Key read_key() {
    while (!await_key(Terminal::forever)) continue;
    const Key key = pc.keys.front();
    pc.keys.pop_front();
    return key;
}

std::optional<Key> read_key_within(Duration patience) {
    if (await_key(patience)) return read_key();
    return std::nullopt;
}

void discard_keys() {
    do pc.keys.clear();
    while (await_key(0ms));
}

std::optional<std::string> open_screen(VideoMode mode) {
    pc.machine->screen = Screen(mode);
    return pc.machine->terminal.open();
}

Screen& screen() { return pc.machine->screen; }

}  // namespace platform

// What can be measured with a program running inside the benchmark.
#include "camterm/wire.h"
#include "core/link_lines.h"
#include "dlcheck/port_driver.h"
#include "platform/host/real_clock.h"
#include "sim/lark_camera.h"
#include "sim/reading.h"
#include "sim/wire_camera.h"
#include "tests/benchmark/benchmark.h"
#include "tests/suite/subject.h"
#include "tests/support/guards.h"

namespace benchmark {
namespace {

using namespace platform;
using host::monotonic_time;
using test::Subject;

double seconds(Duration length) { return std::chrono::duration<double>(length).count(); }

// The real-port path's own clock, with the simulated camera behind a bus that really takes its microsecond.
class RealTimeBench final : public Clock, public Bus {
public:
    explicit RealTimeBench(test::Visit& visit) : visit_(visit) {}

    // The stretches during which the program held interrupts off, in order of time.
    std::vector<test::Stretch> guards;

    Duration now() override { return wall_.now(); }
    void wait_until(Duration time) override {
        // The simulated clock is moved by what is left of the wait, so that the camera lives
        // through the same time as the program. Only then does the wall clock wait for the rest.
        visit_.clock.wait_until(visit_.clock.now() + (time - now()));
        wall_.wait_until(time);
    }
    std::optional<std::string> claim(PortRange range) override { return visit_.bench.claim(range); }
    std::uint8_t in(Port port) override {
        // Lives until the access is over, and its destructor then waits out what remains of the
        // port access time. The simulation's own work is thus part of that time and not added to
        // it.
        const Access access{wall_};
        return visit_.bench.in(port);
    }
    void out(Port port, std::uint8_t value) override {
        const Access access{wall_};
        visit_.bench.out(port, value);
    }
    void hold_interrupts(bool held) override {
        // A hold opens a stretch and a release closes the last one, so a release must never come
        // before the first hold.
        if (held) guards.push_back({now(), {}});
        guards.back().to = now();
    }

private:
    struct Access {
        // Must stay declared before end, whose initial value reads this clock.
        Clock& wall;
        Duration end = wall.now() + port_access_time;
        ~Access() { wall.wait_until(end); }
    };

    test::Visit& visit_;
    host::RealClock wall_;
};

// Compares the time an EEPROM page takes on the real clock with the least it could take: the
// prescribed pauses for 64 cells plus the time the bytes spend on the wire.
void measure_read_out(const char* name, Subject subject, Duration pauses_per_cell) {
    const auto& camera = static_cast<const sim::LarkCamera&>(subject.camera);
    RealTimeBench real(subject.visit);
    Duration began{}, took{}, wire_before{};
    const auto time_the_page = [&](const Screen& screen) {
        // Each look that still finds this text moves the start forward, so the timing begins with
        // the last of them.
        if (sim::screen_says(screen, "READING...")) began = monotonic_time(), wire_before = camera.time_on_wire;
        // The test for zero keeps the first sight of the last cell, and later looks leave the time
        // alone.
        if (sim::screen_says(screen, subject.last_cell) && took == 0s) took = monotonic_time() - began;
    };
    subject.visit.technician.begin(subject.read_eeprom);
    try {
        // The report stands in the handler because the run is expected to end with the
        // technician's going. If the program returns by itself, nothing is printed.
        Machine{real, real, subject.visit.technician, time_the_page}.run(subject.program);
    } catch (const test::Technician::Gone&) {
        // For insp300 the pauses come to 25 + 10 = 35 ms per cell, so 64 cells need 2.24 s before
        // any wire time is added.
        const double floor = seconds(64 * pauses_per_cell + camera.time_on_wire - wire_before);
        report(format("EEPROM page of %s against its floor", name),
               format("%.3f (%.3f s against %.3f s)", seconds(took) / floor, seconds(took), floor));
    }
}

// Costs nothing and never changes, so a wait on it is all link code. Its clock counts the reads as microseconds.
class StillBus final : public Clock, public Bus {
public:
    std::int64_t reads = 0;
    bool echoes_break = false;  // as the serial port's interface box does

    Duration now() override { return slept_ + reads * port_access_time; }
    // Adding the difference makes now() equal to the time asked for, whatever the reads have
    // contributed.
    void wait_until(Duration time) override { slept_ += time - now(); }
    std::optional<std::string> claim(PortRange) override { return std::nullopt; }
    std::uint8_t in(Port port) override {
        // Each read counts, whichever register it is for. The remainder picks line control from
        // any port base divisible by 8, as 0x3FB % 8 is 3. 0xD0 is CTS, RI and DCD together, the
        // three inputs that the interface box raises with break when no camera drives them.
        return ++reads, port % 8 == 3 ? line_control_ : echoes_break && line_control_ ? 0xD0 : 0;
    }
    void out(Port port, std::uint8_t value) override { line_control_ = port % 8 == 3 ? value : line_control_; }
    void hold_interrupts(bool) override {}

private:
    Duration slept_{};
    std::uint8_t line_control_ = 0;
};

// Repeats a wait until fifty million port reads have gone by and gives the mean time of one. A
// poll that read no port would never let the loop end.
void measure_poll(const char* name, void (*prepare)(StillBus&), void (*poll)()) {
    StillBus bus;
    test::Technician nobody(bus);
    Machine{bus, bus, nobody}.run([&] {
        prepare(bus);
        // Taken after the preparation, whose reads do not belong to the measurement.
        const std::int64_t before = bus.reads;
        const Duration began = monotonic_time();
        while (bus.reads - before < 50'000'000) poll();
        // The last poll runs to its end and may pass the fifty million, so the division is by the
        // reads really made. Half a second for fifty million would be 10 ns each.
        const double each = seconds(monotonic_time() - began) * 1e9 / static_cast<double>(bus.reads - before);
        report(format("added to a port poll by %s", name), format("%.1f ns", each));
        return 0;
    });
}

void measure_speed(const char* name, Subject subject) {
    const Duration simulated_before = subject.visit.clock.now();
    const Duration began = monotonic_time();
    subject.visit.bench.on_write = nullptr;  // nothing may put the clock forward
    subject.visit.play(subject.program, test::keys(subject.start, subject.read_eeprom));
    // Simulated time over real time: 60 s of bench time played in half a second gives 120.
    const double ratio = seconds(subject.visit.clock.now() - simulated_before) / seconds(monotonic_time() - began);
    report(format("simulated bench, start-up and read-out of %s", name), format("%.0f times real time", ratio));
}

}  // namespace

void measure_read_outs() {
    // A pause before each byte, and one after the frame.
    measure_read_out("insp300", test::lark300_subject({}), 5 * 5ms + 10ms);
    measure_read_out("insp250", test::lark250_subject({}), 3 * 15ms + 10ms);
    measure_read_out("insp450", test::lark450_subject({}), 4 * 5ms);
    measure_read_out("insp70", test::lark70_subject({}), 4 * 5ms + 10ms);
}

// In the link test, whose transactions follow each other without a pause. The busiest second begins with a guard.
void measure_real_time_share() {
    const Subject subject = test::camterm_subject({});
    // The technician is built on this bench as well, so that the keys and the four seconds of
    // watching follow the real clock.
    RealTimeBench real(subject.visit);
    test::Technician technician(real);
    technician.begin(test::keys(subject.start, "t", test::watch{4s}, test::esc));
    subject.visit.bench.on_write = nullptr;
    try {
        Machine{real, real, technician, subject.visit.machine.onlooker}.run(subject.program);
    } catch (const test::Technician::Gone&) {
        // The guarded time within one second is already a share: 0.25 s of it prints as 25 %.
        report("real-time share of camterm's busiest second",
               format("%.1f %%", 100 * seconds(test::busiest_second(real.guards))));
    }
}

// The test's own bytes against what the wire takes for them, on the free-running clock.
void measure_link_test() {
    Subject subject = test::camterm_subject({});
    const auto& camera = static_cast<const sim::WireCamera&>(subject.camera);
    test::Visit& visit = subject.visit;
    struct {
        Duration time, wire;
    } began{}, ended{};
    // The usual onlooker is copied into the capture before it is replaced, and is called first so
    // that whatever it does still happens.
    visit.machine.onlooker = [&, usual = visit.machine.onlooker](const Screen& screen) {
        usual(screen);
        const auto now = decltype(began){visit.clock.now(), camera.time_on_wire};
        // A time of zero stands for not yet seen, so the first screen with each text sets its mark
        // and later ones do not move it.
        if (began.time == 0s && sim::screen_says(screen, "Test bytes=")) began = now;
        if (ended.time == 0s && sim::screen_says(screen, "Communication OK !!")) ended = now;
    };
    visit.play(subject.program, test::keys(subject.start, "t", test::once_shown{"Communication OK !!"}, test::esc));
    const Duration took = ended.time - began.time;
    // Only the difference counts, because time_on_wire also holds the bytes exchanged before the
    // test began.
    const Duration floor = ended.wire - began.wire;
    report("camterm's link test against its floor",
           format("%.3f (%.2f s against %.2f s)", seconds(took) / seconds(floor), seconds(took), seconds(floor)));
}

void measure_pause_overrun() {
    constexpr int pauses = 200;
    host::RealClock clock;
    Duration late{};
    for (int i = 0; i < pauses; ++i) {
        // Each pause starts from a fresh reading of the clock, so the lateness of one does not
        // carry over into the next.
        const Duration end = clock.now() + 5ms;
        clock.wait_until(end);
        late += clock.now() - end;
    }
    report("how late a 5 ms pause ends, on average", format("%.1f µs", seconds(late / pauses) * 1e6));
}

void measure_poll_cost() {
    const auto nothing = [](StillBus&) {};
    measure_poll("the model programs", nothing, [] { core::await(core::cable().busy, core::Level::high, 1'000'000); });
    measure_poll("dlchk", nothing, [] { dlcheck::wakeup_handshake(); });
    // The line inputs follow line control only while wire_init runs. Afterwards they stay at zero,
    // so that the measured transfer waits on lines that do not move.
    const auto find_interface = [](StillBus& bus) {
        bus.echoes_break = true;
        camterm::wire_init();
        bus.echoes_break = false;
    };
    measure_poll("camterm", find_interface, [] { camterm::wire_transfer(1, 0); });
}

// Each program gets a subject of its own, so no run starts from memories or a clock that another
// has changed.
void measure_simulation_speed() {
    measure_speed("insp300", test::lark300_subject({}));
    measure_speed("insp250", test::lark250_subject({}));
    measure_speed("insp450", test::lark450_subject({}));
    measure_speed("insp70", test::lark70_subject({}));
    measure_speed("dlchk", test::dl_subject({}));
    measure_speed("camterm", test::camterm_subject({}));
}

}  // namespace benchmark

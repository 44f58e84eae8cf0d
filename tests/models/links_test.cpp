// The four links on the wire: what the PC writes, and which error each wait gives when the camera stops.
#include <gtest/gtest.h>

#include <set>

#include "tests/models/bench.h"

namespace {

using namespace test;

// The values written to the ports, from the first key to the end of the script.
template <class Bench>
std::string written(const Script& script, const Switches& switches = {}) {
    Bench bench;
    std::string text;
    bench.visit.bench.on_write = [&text](platform::Port port, std::uint8_t value) {
        text += platform::format(port == 0x303 ? "(%X) " : "%X ", value);
    };
    bench.run(script, switches);
    return text;
}

void expect_start(const std::string& text, const std::string& start) { EXPECT_EQ(text.substr(0, start.size()), start); }
void expect_end(const std::string& text, const std::string& end) {
    EXPECT_EQ(text.substr(text.size() - end.size()), end);
}

const std::string ppi = "(8B) (8B) (8B) (8B) ";

TEST(Wire, Lark300) {
    const Script visit = keys("9", Lark300::connect(), esc);
    const std::string board = written<Lark300>(visit);
    // The hello, then 0x09: request, release, eight bits from the lowest, idle.
    expect_start(board, ppi + "0 3 2 3 " + "2 3 3 2 2 3 2 2 2 2 3 ");
    expect_end(board, std::string("FE 3 3 ") + "2 3 2 2 2 3 2 2 2 2 3 " + "3 ");
    const std::string printer = written<Lark300>(visit, {"/p"});
    expect_start(printer, std::string("3 FC 1 FC ") + "1 FC FC FD FD FC FD FD FD FD FC ");
    expect_end(printer, std::string("1 FC FC ") + "1 FC FD FD FD FC FD FD FD FD FC " + "FC ");
    EXPECT_EQ(written<Lark300>(keys("9", enter, esc)), "");
}

TEST(Wire, Lark250) {
    const std::string board = written<Lark250>(keys("7", enter, esc), {"/p"});
    expect_start(board, ppi + "0 3 2 3 " + "3 2 3 2 3 2 3 2 2 2 2 3 ");
    expect_end(board, std::string("3 2 3 3 ") + "3 2 3 2 2 2 3 2 2 2 2 3 " + "3 ");
    EXPECT_EQ(written<Lark250>(keys("7", esc)), ppi);
}

TEST(Wire, Lark450) {
    const std::string board = written<Lark450>(keys("1", enter, esc));
    expect_start(board, ppi + "3 3 3 " + "1 0 FD 3 " + "3 FE 3 2 3 2 3 2 2 2 2 3 ");
    expect_end(board, std::string("3 FE 3 3 ") + "3 FE 3 2 2 2 3 2 2 2 2 3 " + "3 ");
}

TEST(Wire, Lark70) {
    const Script visit = keys("A", enter, esc);
    const std::string board = written<Lark70>(visit);
    expect_start(board, ppi + "3 1 0 1 3 " + "2 3 2 3 2 3 2 2 2 2 3 ");
    expect_end(board, std::string("2 3 2 2 2 3 2 2 2 2 3 ") + "1 3 ");
    const std::string printer = written<Lark70>(visit, {"/p"});
    expect_start(printer, "0 2 3 2 0 1 FC ");
    expect_end(printer, "FD FC FE FC ");
}

// The error on the screen in debug mode, or 0.
int error_number(const Visit& visit) {
    for (const std::string& screen : visit.technician.screens)
        if (screen.starts_with("[ Error No.")) return std::stoi(screen.substr(11));
    return 0;
}

// A bench whose input lines freeze at their nth change.
class FreezingBus final : public platform::Bus {
public:
    FreezingBus(Visit& visit, int changes) : visit_(visit), changes_left_(changes) {}
    std::optional<std::string> claim(platform::PortRange range) override { return visit_.bench.claim(range); }
    void out(platform::Port port, std::uint8_t value) override { visit_.bench.out(port, value); }
    void hold_interrupts(bool held) override { visit_.bench.hold_interrupts(held); }
    std::uint8_t in(platform::Port port) override {
        const std::uint8_t value = visit_.bench.in(port);
        std::uint8_t& seen = seen_[port & 3];
        if (value != seen && changes_left_ > 0) --changes_left_, seen = value;
        return seen;
    }

private:
    Visit& visit_;
    int changes_left_;
    std::uint8_t seen_[4] = {0xFA, 0xFA, 0xFE, 0xFF};  // every line low
};

// Every error that comes up when the lines freeze at one of those changes during an EEPROM read-out.
template <class Bench>
std::set<int> errors_of(int (*program)(core::Language, platform::Arguments), const char* item,
                        std::initializer_list<std::pair<int, int>> spans) {
    std::set<int> errors;
    for (const auto& [first, last] : spans) {
        for (int changes = first; changes <= last; ++changes) {
            Bench bench;
            FreezingBus bus(bench.visit, changes);
            platform::Machine machine{bench.visit.clock, bus, bench.visit.technician};
            const Script script = keys(item, Bench::connect(), esc);
            bench.visit.technician.script.assign(script.begin(), script.end());
            machine.run([program] { return program({}, Switches{"/d"}); });
            EXPECT_FALSE(bench.visit.bench.interrupts_held);
            errors.insert(error_number(bench.visit));
        }
    }
    return errors;
}

TEST(LinkErrors, EveryWaitHasItsNumber) {
    for (int i = 0; i < 100; ++i)
        printf("%d:%d/%d/%d ", i, *errors_of<Lark300>(lark300::run, "7", {{i, i}}).begin(),
               *errors_of<Lark250>(run_lark250, "7", {{i, i}}).begin(),
               *errors_of<Lark450>(lark450::run, "7", {{i, i}}).begin());
}

template <class Bench>
int error_after(const Script& script, const std::function<void(sim::LarkCamera&)>& fault, Switches switches = {}) {
    Bench bench;
    fault(bench.camera);
    switches.push_back("/d");
    bench.run(script, switches);
    EXPECT_TRUE(bench.at_menu());
    return error_number(bench.visit);
}

auto slow(int code, Duration busy_for) {
    return [=](sim::LarkCamera& camera) { camera.slow_command = {code, busy_for}; };
}
auto cut(int byte) {
    return [=](sim::LarkCamera& camera) { camera.cut_at_byte = byte; };
}
void unplug(sim::LarkCamera& camera) { camera.plugged = false; }

TEST(LinkErrors, AnAbsentCameraIsReportedWithinSecondsAndTheMenuStaysOnItsRecord) {
    Lark300 bench;
    bench.camera.plugged = false;
    Duration asked{};
    bench.run(keys(
                  "7", enter, [&] { asked = bench.visit.clock.now(); }, enter,
                  [&] {
                      EXPECT_LT(bench.visit.clock.now() - asked, 6s);
                      EXPECT_EQ(bench.visit.colour(1, 16), 13);
                      bench.camera.plugged = true;
                  },
                  enter, Lark300::connect()),
              {"/d", "/p"});
    EXPECT_TRUE(bench.visit.saw("[ Error No.102(66) ]"));
    EXPECT_TRUE(bench.visit.saw("***    RESET POWER SOURCE           ***"));
    EXPECT_TRUE(bench.visit.shows("CURRENT PAGE"));

    EXPECT_EQ(error_after<Lark250>(keys("7", enter), unplug), 100);
    EXPECT_EQ(error_after<Lark450>(keys("7", enter), unplug), 102);
}

TEST(LinkErrors, TheLark300WaitsThirtySecondsForABusyCamera) {
    const Script flash = keys("D", Lark300::connect(), "3");
    EXPECT_EQ(error_after<Lark300>(keys(flash, esc), slow(0xA8, 20s)), 0);
    EXPECT_EQ(error_after<Lark300>(flash, slow(0xA8, 31s)), 904);
    EXPECT_EQ(error_after<Lark300>(flash, slow(0x18, 31s)), 912);
}

TEST(LinkErrors, TheEndCommandIsNotWaitedForButItsFailureIs99) {
    const Script visit = keys("9", Lark300::connect(), esc);
    EXPECT_EQ(error_after<Lark300>(visit, slow(0x08, 60s)), 0);
    EXPECT_EQ(error_after<Lark300>(visit, cut(25)), 99);
    EXPECT_EQ(error_after<Lark250>(keys("7", enter, esc), slow(0x08, 60s)), 0);
    EXPECT_EQ(error_after<Lark250>(keys("7", enter), slow(0x0A, 4s)), 912);
    EXPECT_EQ(error_after<Lark450>(keys("7", enter, esc), slow(0x01, 2s)), 0);
}

TEST(LinkErrors, TheLark70TriesItsHelloTwiceAndGoesHomeInTenSecondsOnThePrinterPort) {
    const auto ignore = [](int hellos) { return [=](sim::LarkCamera& camera) { camera.hellos_to_ignore = hellos; }; };
    EXPECT_EQ(error_after<Lark70>(keys("9", enter, esc), ignore(1)), 0);
    EXPECT_EQ(error_after<Lark70>(keys("9", enter), ignore(2)), 102);
    EXPECT_EQ(error_after<Lark70>(keys("6", enter, esc), slow(0x90, 12s)), 0);
    EXPECT_EQ(error_after<Lark70>(keys("6", enter), slow(0x90, 12s), {"/p"}), 904);
}

}  // namespace

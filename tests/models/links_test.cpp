// The four links on the wire: what the PC writes, and which error each wait gives when the camera stops.
#include <gtest/gtest.h>

#include "tests/models/bench.h"

namespace {

using namespace test;

// The values written to the ports, with the pauses between them in milliseconds, rounded down to fives.
template <class Bench>
std::string written(const Script& script, const Switches& switches = {}) {
    Bench bench;
    std::string text;
    Duration last{};
    bench.visit.bench.on_write = [&](platform::Port port, std::uint8_t value) {
        const auto pause = (bench.visit.clock.now() - std::exchange(last, bench.visit.clock.now())) / 5ms * 5;
        if (!text.empty() && pause > 0) text += platform::format("+%d ", static_cast<int>(pause));
        text += platform::format(port == 0x303 ? "(%X) " : "%X ", value);
    };
    bench.run(script, switches);
    return text;
}

void expect_wire(const std::string& text, const std::string& start, const std::string& end) {
    EXPECT_EQ(text.substr(0, start.size()), start);
    EXPECT_EQ(text.substr(text.size() - end.size()), end);
}

const std::string ppi = "(8B) +20 (8B) +20 (8B) +20 (8B) ";

// Each starts with the hello and the first byte, and ends with a byte received and the end command. A byte sent is
// its request, the release, eight bits from the lowest, and idle.

TEST(Wire, Lark300) {
    const Script visit = keys("9", Lark300::connect(), esc);
    expect_wire(written<Lark300>(visit), ppi + "+20 0 +500 3 +5 2 3 +205 2 3 3 2 2 3 2 2 2 2 3 +5 ",
                "+5 FE 3 3 +15 2 3 2 2 2 3 2 2 2 2 3 3 ");
    expect_wire(written<Lark300>(visit, {"/p"}), "3 +500 FC +5 1 FC +205 1 FC FC FD FD FC FD FD FD FD FC +5 ",
                "+5 1 FC FC +15 1 FC FD FD FD FC FD FD FD FD FC FC ");
    EXPECT_EQ(written<Lark300>(keys("9", enter, esc)), "");
    EXPECT_NE(written<Lark300>(keys("D", Lark300::connect(), "1", enter, esc)).find("3 FE +700 3 +1005 2 "),
              std::string::npos);
}

// The first byte waits for the rest that the two guarded seconds before the hello have earned.
TEST(Wire, Lark250) {
    expect_wire(written<Lark250>(keys("7", enter, esc), {"/p"}),
                ppi + "+2020 0 +100 3 2 3 +20 3 +10 2 3 2 3 2 3 2 2 2 2 3 +5 ",
                "+5 3 +10 2 3 3 +30 3 +10 2 3 2 2 2 3 2 2 2 2 3 3 ");
    EXPECT_EQ(written<Lark250>(keys("7", esc)), ppi);
}

TEST(Wire, Lark450) {
    expect_wire(written<Lark450>(keys("1", enter, esc)),
                ppi + "+20 3 +20 3 +20 3 +20 1 0 FD 3 +5 3 FE 3 2 3 2 3 2 2 2 2 3 +5 ",
                "+5 3 FE 3 3 +5 3 FE 3 2 2 2 3 2 2 2 2 3 3 ");
}

TEST(Wire, Lark70) {
    const Script visit = keys("A", enter, esc);
    expect_wire(written<Lark70>(visit), ppi + "+20 3 +500 1 +5 0 1 3 +205 2 3 2 3 2 3 2 2 2 2 3 +5 ",
                "+515 2 3 2 2 2 3 2 2 2 2 3 1 +500 3 ");
    expect_wire(written<Lark70>(visit, {"/p"}), "0 +500 2 +5 3 2 0 +205 1 FC ", "FD FC FE +500 FC ");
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

// The errors when the lines freeze at each of those changes, from the hello into the first frame of a read-out.
template <class Bench>
std::vector<int> errors_frozen_at(std::initializer_list<int> changes) {
    std::vector<int> errors;
    for (const int change : changes) {
        Bench bench;
        FreezingBus bus(bench.visit, change);
        bench.visit.technician.begin(keys("7", Bench::connect(), esc));
        platform::Machine{bench.visit.clock, bus, bench.visit.technician}.run(
            [] { return Bench::entry({}, Switches{"/d"}); });
        EXPECT_FALSE(bench.visit.bench.interrupts_held);
        errors.push_back(error_number(bench.visit));
    }
    return errors;
}

TEST(LinkErrors, EveryWaitHasItsNumber) {
    // A byte is twenty changes: two for its acknowledge, sixteen of the clock and two at its end.
    EXPECT_EQ(errors_frozen_at<Lark300>({0, 1, 2, 3, 4, 5, 6, 7, 8, 23, 24, 65, 66, 67, 68, 83, 84}),
              (std::vector{102, 104, 106, 814, 816, 902, 904, 906, 908, 910, 912, 806, 808, 806, 808, 814, 816}));
    EXPECT_EQ(errors_frozen_at<Lark250>({0, 1, 2, 3, 4, 5, 6, 7, 22, 23, 44, 45, 46, 47, 62, 63}),
              (std::vector{100, 102, 104, 108, 902, 904, 906, 908, 910, 912, 806, 808, 810, 812, 814, 816}));
    EXPECT_EQ(errors_frozen_at<Lark450>({0, 1, 2, 3, 4, 5, 45, 47}),
              (std::vector{102, 104, 106, 110, 816, 902, 806, 810}));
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

// The four links on the wire: what the PC writes, how long it rests, and which error each wait gives when the camera
// stops.
#include <gtest/gtest.h>

#include "tests/models/bench.h"
#include "tests/support/rests.h"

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

// The hello's waits pay most of the rest that its two guarded seconds have earned, and the pauses after it the rest:
// no byte waits for it.
TEST(Wire, Lark250) {
    expect_wire(written<Lark250>(keys("7", enter, esc), {"/p"}),
                ppi + "+2020 0 +100 3 2 3 +5 3 +10 2 3 2 3 2 3 2 2 2 2 3 +5 ",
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

// Rests too short for a visit's record of frames to show: before a result is read, between the reads of a switch scan,
// and before a zoom.
TEST(ShortRests, AreKeptBetweenTheFramesOfAProcedure) {
    Lark300 lark300;
    lark300.run(keys("1", Lark300::connect(), space, esc, "E", Lark300::connect(), watch{0s}, "x"));
    EXPECT_NEAR(rests_longer(lark300.camera, {0x18}, {0x88}), 5, 0.1);
    EXPECT_NEAR(rests_longer(lark300.camera, {0x01, 0x00, 0x0E}, {0x09, 0x00, 0x0E}), 1, 0.1);
    EXPECT_NEAR(rests_longer(lark300.camera, {0x09, 0x00, 0x00}, {0x09, 0x00, 0x0E}), 1, 0.1);

    Lark250 lark250;
    lark250.run(keys("1", enter, space, esc, "B", enter, enter, esc));
    EXPECT_NEAR(rests_longer(lark250.camera, {0x11}, {0x01, 0x54, 0x01}), 0, 0.1);
    EXPECT_NEAR(rests_longer(lark250.camera, {0x09, 0x53}, {0x01, 0x54, 0x01}), 10, 0.1);
    EXPECT_NEAR(rests_longer(lark250.camera, {0x01, 0x25}, {0x01, 0x54, 0x01}), 10, 0.1);

    Lark70 lark70;
    lark70.run(
        keys("2", enter, esc, "4", enter, watch{0s}, "x", "5", enter, watch{0s}, "x", "8", enter, watch{0s}, "x"));
    EXPECT_NEAR(rests_longer(lark70.camera, {0x20}, {0x21}), 5, 0.1);
    EXPECT_NEAR(rests_longer(lark70.camera, {0x18}, {0x21}), 5, 0.1);
    EXPECT_NEAR(rests_longer(lark70.camera, {0x09, 0x30}, {0x09, 0x36}), 1, 0.1);
}

// The error on the screen in debug mode, or 0.
int error_number(const Visit& visit) {
    for (const std::string& screen : visit.technician.screens)
        if (screen.starts_with("[ Error No.")) return std::stoi(screen.substr(11));
    return 0;
}

// A bench whose input ports are read through `tamper`.
class TamperedBus final : public platform::Bus {
public:
    using Tamper = std::function<std::uint8_t(platform::Port, std::uint8_t)>;

    TamperedBus(sim::Bench& bench, Tamper tamper) : bench_(bench), tamper_(std::move(tamper)) {}
    std::optional<std::string> claim(platform::PortRange range) override { return bench_.claim(range); }
    std::uint8_t in(platform::Port port) override { return tamper_(port, bench_.in(port)); }
    void out(platform::Port port, std::uint8_t value) override { bench_.out(port, value); }
    void hold_interrupts(bool held) override { bench_.hold_interrupts(held); }

private:
    sim::Bench& bench_;
    Tamper tamper_;
};

template <class Bench>
int error_of_read_out(Bench& bench, const TamperedBus::Tamper& tamper) {
    TamperedBus bus(bench.visit.bench, tamper);
    bench.visit.technician.begin(keys("7", Bench::connect(), esc, esc));
    platform::Machine{bench.visit.clock, bus, bench.visit.technician}.run(
        [] { return Bench::entry({}, Switches{"/d"}); });
    EXPECT_FALSE(bench.visit.bench.interrupts_held);
    return error_number(bench.visit);
}

// The errors when the lines freeze at each of those changes, from the hello into the first frame of a read-out.
template <class Bench>
std::vector<int> errors_frozen_at(std::initializer_list<int> changes) {
    std::vector<int> errors;
    for (int changes_left : changes) {
        Bench bench;
        std::uint8_t seen[] = {0xFA, 0xFA, 0xFE, 0xFF};  // every line low
        errors.push_back(error_of_read_out(bench, [&](platform::Port port, std::uint8_t value) {
            if (value != seen[port & 3] && changes_left > 0) --changes_left, seen[port & 3] = value;
            return seen[port & 3];
        }));
    }
    return errors;
}

// The error when the busy line sticks at that level for a time, which begins once that many bytes are over.
template <class Bench>
int error_with_busy_stuck(int bytes, bool high, Duration length) {
    Bench bench;
    std::optional<Duration> from;
    return error_of_read_out(bench, [&](platform::Port port, std::uint8_t value) -> std::uint8_t {
        const Duration now = bench.visit.clock.now();
        if (!from && bench.camera.bytes_moved == bytes) from = now + 2ms;
        return port == 0x302 && from && now >= *from && now < *from + length ? (value & ~1) | high : value;
    });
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

TEST(LinkErrors, TheLark300WaitsTwoSecondsForAnAcknowledge) {
    EXPECT_EQ(error_with_busy_stuck<Lark300>(1, false, 1950ms), 0);
    EXPECT_EQ(error_with_busy_stuck<Lark300>(1, false, 2050ms), 902);
}

TEST(LinkErrors, TheCountedLinksWaitASecondForTheCameraToGetReady) {
    // The second byte of a read frame is sent, and the third received.
    for (const auto& [bytes, error] : Cells{{1, 900}, {2, 804}}) {
        EXPECT_EQ(error_with_busy_stuck<Lark250>(bytes, false, 950ms), 0);
        EXPECT_EQ(error_with_busy_stuck<Lark250>(bytes, false, 1050ms), error);
        EXPECT_EQ(error_with_busy_stuck<Lark450>(bytes, true, 1050ms), error);
    }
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

TEST(LinkErrors, TheNextConnectionWaitsForABusyCameraAgain) {
    EXPECT_EQ(error_after<Lark300>(keys("9", Lark300::connect(), esc, "D", Lark300::connect(), "2"), slow(0x18, 31s)),
              912);
    EXPECT_EQ(error_after<Lark250>(keys("7", enter, esc, "B", enter), slow(0x15, 4s)), 912);
    EXPECT_EQ(error_after<Lark450>(keys("7", enter, esc, "B", enter), slow(0x9E, 4s)), 912);
    EXPECT_EQ(error_after<Lark70>(keys("9", enter, esc, "6", enter), slow(0x90, 31s)), 912);
}

TEST(LinkErrors, TheLark70TriesItsHelloTwiceAndGoesHomeInTenSecondsOnThePrinterPort) {
    const auto ignore = [](int hellos) { return [=](sim::LarkCamera& camera) { camera.hellos_to_ignore = hellos; }; };
    EXPECT_EQ(error_after<Lark70>(keys("9", enter, esc), ignore(1)), 0);
    EXPECT_EQ(error_after<Lark70>(keys("9", enter), ignore(2)), 102);
    EXPECT_EQ(error_after<Lark70>(keys("6", enter, esc), slow(0x90, 12s)), 0);
    EXPECT_EQ(error_after<Lark70>(keys("6", enter), slow(0x90, 12s), {"/p"}), 904);
}

}  // namespace

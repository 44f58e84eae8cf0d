/*
 * Tests the machine layer that programs run on: clock, screen, keyboard, line input and the rests
 * between stretches with interrupts disabled. Time is simulated, so waits of many seconds cost
 * nothing and can be compared exactly. The fixture plays a program with a script of keys, while
 * the rest tests use a Stopwatch that is clock and bus in one, so that port reads and waits
 * advance the same time.
 */
#include <gtest/gtest.h>

#include "platform/numbers.h"
#include "tests/support/guards.h"
#include "tests/support/visit.h"

namespace {

using namespace platform;
using namespace test;

// Its firmware returns at once, for tests that need a Visit but no camera behaviour.
class NoCamera final : public sim::Camera {
    void follow(const Screen&) override {}
    sim::Task<> firmware() override { co_return; }
};

class OnTheMachine : public testing::Test {
protected:
    void run(const std::function<void()>& program, const Script& script = {}) {
        visit.play([&] { return program(), 0; }, script);
    }
    // Must stay declared before visit, which is built with a reference to it.
    NoCamera camera;
    Visit visit{camera};
};

TEST_F(OnTheMachine, TheClockChipAndTheTimeOfDayFollowItsClock) {
    run([] {
        delay(59s);
        // Index 80H selects register 0, the seconds, with the top bit set as well. The chip counts
        // in BCD, so 59 seconds read as 59H.
        out(rtc_index_port, 0x80);
        EXPECT_EQ(in(rtc_data_port), 0x59);
        delay(1s);
        const TimeOfDay time = read_time_of_day();
        EXPECT_EQ(format("%d-%d-%d %d:%d:%d", time.year, time.month, time.day, time.hour, time.minute, time.second),
                  "1998-4-15 9:31:0");
    });
}

TEST_F(OnTheMachine, TheTerminalIsNotWrittenWhileInterruptsAreDisabled) {
    run([this] {
        screen().write("before");
        const InterruptGuard guard;
        screen().write(" inside");
        delay(1ms);
        // Text written before the guard is already out, while text written inside it is held back
        // and appears after the guard has ended.
        EXPECT_TRUE(visit.saw("before"));
        EXPECT_FALSE(visit.saw("inside"));
    });
    EXPECT_TRUE(visit.saw("inside"));
    EXPECT_FALSE(visit.bench.interrupts_held);
}

// A bus whose every read takes a microsecond, on a clock that notes each guard and each wait outside one.
class Stopwatch final : public Clock, public Bus {
public:
    std::vector<test::Stretch> guards;
    std::vector<test::Stretch> waits;

    void run(const std::function<void()>& program) {
        test::Technician nobody(*this);
        Machine{*this, *this, nobody}.run([&] { return program(), 0; });
    }

    Duration now() override { return now_; }
    void wait_until(Duration time) override {
        if (time <= now_) return;
        // A wait inside a guard still moves the clock but is not noted, so waits holds just the
        // time spent with interrupts enabled.
        if (!held_) waits.push_back({now_, time});
        now_ = time;
    }
    std::optional<std::string> claim(PortRange) override { return std::nullopt; }
    // Without this step a loop that polls a port until a given time would never end.
    std::uint8_t in(Port) override { return now_ += port_access_time, 0; }
    void out(Port, std::uint8_t) override {}
    void hold_interrupts(bool held) override {
        held_ = held;
        // A hold opens a stretch of no length, and the release then sets its end. The first call
        // must be a hold, since back() needs an entry.
        if (held) guards.push_back({now_, now_});
        guards.back().to = now_;
    }

private:
    Duration now_{};
    bool held_ = false;
};

// Polls a port, interrupts disabled, for that long.
void awake_for(Clock& clock, Duration length) {
    const InterruptGuard guard;
    for (const Duration end = clock.now() + length; clock.now() < end;) in(0x300);
}

TEST(Rests, AreSeldomAndAboutTwentyMillisecondsAndKeepEverySecondBelowTheKernelsLimit) {
    for (const Duration awake : {Duration(200us), Duration(3ms), Duration(30ms), Duration(154ms)}) {
        Stopwatch bench;
        bench.run([&] {
            while (bench.now() < 10s) awake_for(bench, awake);
        });
        Duration rested{}, shortest = Duration::max(), longest{};
        for (const auto& [from, to] : bench.waits) {
            rested += to - from;
            shortest = std::min(shortest, to - from);
            longest = std::max(longest, to - from);
        }
        // A rest comes to about 20 ms, or to one guard's more, and none is dropped: at most one is still carried.
        const Duration carried = 20ms + awake / 8;
        EXPECT_GE(shortest, 18ms) << awake / 1us << " µs";
        EXPECT_LE(longest, carried) << awake / 1us << " µs";
        EXPECT_GE(rested, (bench.now() - rested) / 8 - carried) << awake / 1us << " µs";
        // One part of rest to eight awake averages 1000 * 8 / 9 = 889 ms awake a second, which
        // leaves some room for uneven rests.
        EXPECT_LE(test::busiest_second(bench.guards), 920ms) << awake / 1us << " µs";
    }
}

TEST(Rests, AreEarnedAwakeInAGuardAndPaidByThePausesAfterIt) {
    // An eighth of the time awake is owed: 1 s earns 125 ms, and a pause of 100 ms leaves 25. The
    // 500 ms asleep in the guard earn nothing, so 160 ms give 20. The 10 ms from 80 ms awake are
    // too little for a rest of their own.
    const struct {
        Duration awake, asleep, pause, rest;
    } cases[] = {
        {1s, 0ms, 0ms, 125ms},     {1s, 0ms, 100ms, 25ms}, {1s, 0ms, 125ms, 0ms},
        {160ms, 500ms, 0ms, 20ms}, {80ms, 0ms, 0ms, 0ms},
    };
    for (const auto& timing : cases) {
        Stopwatch bench;
        bench.run([&] {
            {
                const InterruptGuard guard;
                awake_for(bench, timing.awake);
                delay(timing.asleep);
            }
            delay(timing.pause);
            const InterruptGuard next;
        });
        // The gap between the two guards holds the pause and the rest, so taking off the pause
        // leaves the rest.
        const Duration rest = bench.guards.back().from - bench.guards.front().to - timing.pause;
        EXPECT_EQ(rest, timing.rest) << timing.awake / 1ms << " ms awake, " << timing.pause / 1ms << " ms paused";
    }
}

TEST_F(OnTheMachine, ALoopThatOnlyLooksAtTheKeyboardSleeps) {
    int looks = 0;
    run(
        [&] {
            while (!key_waiting()) ++looks;
        },
        keys(watch{1s}, "x"));
    // One second at 10 ms a look.
    EXPECT_EQ(looks, 100);
}

TEST_F(OnTheMachine, ATimedKeyWaitEndsByTheKeyOrTheTime) {
    run(
        [] {
            // The first wait runs out at 30 s; the key comes at 31 s, one second into the second
            // wait.
            EXPECT_EQ(read_key_within(30s), std::nullopt);
            EXPECT_EQ(read_key_within(30s), 'x');
        },
        keys(watch{31s}, "x"));
}

TEST_F(OnTheMachine, LineInputEditsAndEchoes) {
    // Esc drops 99, backspace turns 12 into 1, and up is ignored. Then 3 and 4 fill the three
    // places, and the 5 is refused.
    run([] { EXPECT_EQ(read_line(3), "134"); }, keys("99", esc, "12", backspace, up, "345", enter));
    EXPECT_EQ(visit.row(1), "134");
}

TEST(Truncated, RefusesWhatDoesNotFit) {
    // The fraction is dropped towards zero before the range is judged, so -32768.9 still fits, and
    // -0.9 fits even an unsigned type.
    EXPECT_EQ(truncated<std::int16_t>(-32768.9), -32768);
    EXPECT_EQ(truncated<std::uint8_t>(255.9), 255);
    EXPECT_EQ(truncated<std::uint8_t>(-0.9), 0);
    for (const double value : {32768.0, -32769.0, std::numeric_limits<double>::quiet_NaN(), 1e300})
        EXPECT_EQ(truncated<std::int16_t>(value), std::nullopt) << value;
}

}  // namespace

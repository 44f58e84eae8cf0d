#include <gtest/gtest.h>

#include "platform/numbers.h"
#include "tests/support/visit.h"

namespace {

using namespace platform;
using namespace test;

class NoCamera final : public sim::Camera {
    void follow(const Screen&) override {}
    sim::Task<> firmware() override { co_return; }
};

class OnTheMachine : public testing::Test {
protected:
    void run(const std::function<void()>& program, const Script& script = {}) {
        visit.play([&] { return program(), 0; }, script);
    }
    NoCamera camera;
    Visit visit{camera};
};

TEST_F(OnTheMachine, TheClockChipAndTheTimeOfDayFollowItsClock) {
    run([] {
        delay(59s);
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
        EXPECT_TRUE(visit.saw("before"));
        EXPECT_FALSE(visit.saw("inside"));
    });
    EXPECT_TRUE(visit.saw("inside"));
    EXPECT_FALSE(visit.bench.interrupts_held);
}

TEST_F(OnTheMachine, AGuardEarnsARestThatOnlyTheNextOneWaitsFor) {
    const struct {
        Duration awake, asleep, pause, rest;
    } cases[] = {
        {8ms, 0ms, 0ms, 1ms},  {80ms, 0ms, 4ms, 6ms},  {80ms, 0ms, 11ms, 0ms},
        {2s, 0ms, 0ms, 125ms}, {8ms, 500ms, 0ms, 1ms},
    };
    for (const auto& timing : cases)
        run([&] {
            const Duration start = visit.clock.now();
            {
                const InterruptGuard guard;
                while (visit.clock.now() < start + timing.awake) read_clock();
                const InterruptGuard nested;
                delay(timing.asleep);
            }
            delay(timing.pause);
            const Duration asked = visit.clock.now();
            EXPECT_EQ(asked - start, timing.awake + timing.asleep + timing.pause);
            const InterruptGuard next;
            EXPECT_EQ(visit.clock.now() - asked, timing.rest);
        });
}

TEST_F(OnTheMachine, ALoopThatOnlyLooksAtTheKeyboardSleeps) {
    int looks = 0;
    run(
        [&] {
            while (!key_waiting()) ++looks;
        },
        keys(watch{1s}, "x"));
    EXPECT_EQ(looks, 100);
}

TEST_F(OnTheMachine, ATimedKeyWaitEndsByTheKeyOrTheTime) {
    run(
        [] {
            EXPECT_EQ(read_key_within(30s), std::nullopt);
            EXPECT_EQ(read_key_within(30s), 'x');
        },
        keys(watch{31s}, "x"));
}

TEST_F(OnTheMachine, LineInputEditsAndEchoes) {
    run([] { EXPECT_EQ(read_line(3), "134"); }, keys("99", esc, "12", backspace, up, "345", enter));
    EXPECT_EQ(visit.row(1), "134");
}

TEST(Truncated, RefusesWhatDoesNotFit) {
    EXPECT_EQ(truncated<std::int16_t>(-32768.9), -32768);
    EXPECT_EQ(truncated<std::uint8_t>(255.9), 255);
    EXPECT_EQ(truncated<std::uint8_t>(-0.9), 0);
    for (const double value : {32768.0, -32769.0, std::numeric_limits<double>::quiet_NaN(), 1e300})
        EXPECT_EQ(truncated<std::int16_t>(value), std::nullopt) << value;
}

}  // namespace

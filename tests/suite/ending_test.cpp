// Sends a signal at the moment when a program has switched something on in the camera.
#include <gtest/gtest.h>

#include <csignal>

#include "core/inspection_mode.h"
#include "core/keys.h"
#include "core/menu.h"
#include "models/common/captions.h"
#include "models/common/lark250_main.h"
#include "models/lark250/commands.h"
#include "models/lark250/link.h"
#include "tests/dlcheck/bench.h"
#include "tests/models/bench.h"
#include "tests/suite/subject.h"

namespace {

using namespace test;
using dl::choose;

Script with_script(const char* text) {
    return keys([text] { put_file("MODEL.RTS", text); }, "3");
}

Subject dl_with_a_dead_flash(const Options& options) {
    Subject subject = dl_subject(options);
    static_cast<sim::DlCamera&>(subject.camera).flash_charges = false;
    return subject;
}

struct State {
    const char* name;
    Subject (*subject)(const Options&);
    Script script;  // from the menu to the last key before it
    Duration after{};
};

const Script lark250_bulb = keys("C", enter, "1");
const Script dl_bulb = keys(choose(11), "w", choose(3));

const State states[] = {
    {"Lark300Bulb", lark300_subject, keys("D", Lark300::connect(), "1")},
    {"Lark300LensBack", lark300_subject, keys("6", enter, Lark300::connect())},
    {"Lark250Bulb", lark250_subject, lark250_bulb},
    {"Lark250FirstGroup", lark250_subject, keys("6", enter, enter, "1")},
    {"Lark250LensBack", lark250_subject, keys("6", enter, enter, "2")},
    {"Lark450Bulb", lark450_subject, keys("C", enter, "1")},
    {"Lark450LensBackInput", lark450_subject, keys("6", enter, enter, enter, "1")},
    {"Lark70Bulb", lark70_subject, keys("7", enter, "1")},
    {"Lark70LensBack", lark70_subject, keys("3", enter, enter)},
    {"DlBulb", dl_subject, dl_bulb},
    {"DlBorrowedCell", dl_subject, keys(choose(1), choose(6))},
    {"DlWinding", dl_subject, keys(choose(9), choose(1))},
    {"DlRewinding", dl_subject, keys(choose(9), choose(2))},
    {"DlCharging", dl_with_a_dead_flash, keys(choose(8), choose(1))},
    {"DlChargingToFire", dl_with_a_dead_flash, keys(choose(8), choose(3))},
    {"CamtermMenu", camterm_subject, {}},
    {"CamtermLinkTest", camterm_subject, keys("t"), 100ms},
    {"CamtermScript", camterm_subject, with_script("REP,3000\nGETEEPW,INTW1,1\n"), 100ms},
    {"CamtermWait", camterm_subject, with_script("WAIT,600\n"), 1s},
};

// Plays the script, and signals once the camera has been energised that long. Returns the time from there to the end.
Duration interrupt(Subject& subject, const Script& script, Duration after = {}) {
    Visit& visit = subject.visit;
    std::optional<Duration> sent_at;
    visit.technician.signal = [&] {
        subject.camera.sense(visit.clock.now());
        if (!sent_at && visit.technician.script.empty() && subject.energised()) sent_at = visit.clock.now() + after;
        return sent_at && visit.clock.now() >= *sent_at ? SIGTERM : 0;
    };
    visit.bench.on_write = [&, usual = visit.bench.on_write](platform::Port port, std::uint8_t value) {
        if (usual) usual(port, value);
        visit.technician.signal();
    };
    visit.play(subject.program, keys(subject.start, script));
    subject.camera.sense(visit.clock.now());
    EXPECT_EQ(visit.exit.value().code, 128 + SIGTERM);
    return visit.clock.now() - sent_at.value();
}

class Signal : public testing::TestWithParam<std::size_t> {};
INSTANTIATE_TEST_SUITE_P(During, Signal, testing::Range<std::size_t>(0, std::size(states)),
                         [](auto row) { return states[row.param].name; });

TEST_P(Signal, EndsTheProgramSoonWithNothingLeftOn) {
    const State& state = states[GetParam()];
    Subject subject = state.subject({});
    EXPECT_LT(interrupt(subject, state.script, state.after), 5s);
    EXPECT_FALSE(subject.energised());
}

// The link dies under what the ending switches off, and the program ends all the same, with no error screen. The
// LARK 250's close gets through before its camera stays busy for good; the DL's hold line needs no answer at all.
TEST(Ending, PassesOverALinkThatIsDead) {
    Subject lark250 = lark250_subject({});
    auto& camera = static_cast<sim::LarkCamera&>(lark250.camera);
    // It waits out the close's last busy phase, of 3,000,000 polls.
    EXPECT_GE(interrupt(lark250, keys(lark250_bulb, [&] { camera.slow_command = {.code = 0x13, .busy_for = 1h}; })),
              3s);
    EXPECT_EQ(camera.frames.back(), sim::Frame{0x13});

    Subject dl = dl_subject({});
    interrupt(dl, keys(dl_bulb, [&] { dl.camera.cut_at_byte = dl.camera.bytes_moved; }));
    EXPECT_FALSE(dl.camera.hold_line_high());

    EXPECT_FALSE(lark250.visit.saw("COMMUNICATION ERROR"));
    EXPECT_FALSE(dl.visit.saw("Communication error"));
}

// Signals at once, and counts the writes to any port from then on.
Step signal_counting_writes(Visit& visit, int& writes) {
    return [&visit, &writes] {
        visit.technician.signal = [] { return SIGINT; };
        visit.bench.on_write = [&writes](platform::Port, std::uint8_t) { ++writes; };
    };
}

// No procedure of the four programs sends a byte while the shutter is held open. This one does, so that a link failure
// reaches the menu while the close is still what an ending would send.
void read_af_in_bulb() {
    core::in_inspection_mode([] {
        lark250::lark250_bulb_open(1);
        core::wait_enter();
        lark250::lark250_measure_af();
        lark250::lark250_bulb_close();
    });
}

constexpr core::MenuItem reading{'1', common::caption::af_step_monitor, read_af_in_bulb};
constexpr core::MenuItem separator{'E', common::caption::separator, core::separator_item};
constexpr core::MenuItem quit{'G', common::caption::quit, nullptr};
constexpr core::MenuItem menu_reading_in_bulb[] = {reading,   separator, separator, separator, separator, separator,
                                                   separator, separator, separator, separator, separator, separator,
                                                   separator, separator, separator, quit};
constexpr core::Program lark250_reading_in_bulb{
    .title = core::as_is("LARK 250 WITH A READING IN BULB."),
    .style = common::direct_style,
    .main_menu_items = menu_reading_in_bulb,
    .link = {lark250::lark250_SendByte, lark250::lark250_RecvByte, lark250::lark250_SendHello, 10ms},
    .enter = lark250::lark250_enter_inspection_mode,
    .leave = core::leave_inspection_mode,
    .eeprom = {},  // it has no EEPROM items
};

TEST(Ending, SendsNothingOnceTheShutterIsShutOrTheConnectionLost) {
    for (const bool lost : {false, true}) {
        Lark450 bench;
        int writes = 0;
        const Step signal = signal_counting_writes(bench.visit, writes);
        bench.run(keys("C", enter, "1", [&] { bench.camera.plugged = !lost; }, enter, signal));
        EXPECT_EQ(bench.visit.exit.value().code, 128 + SIGINT);
        EXPECT_EQ(writes, 0);
    }

    // Lost with the shutter open: the menu is back after the error screen, which asks for the camera to be reset.
    Lark250 bench;
    int writes = 0;
    const Step signal = signal_counting_writes(bench.visit, writes);
    const auto cut = [&] { bench.camera.cut_at_byte = bench.camera.bytes_moved; };
    bench.visit.play([] { return common::lark250_main(lark250_reading_in_bulb, core::Language::english, {}); },
                     keys("1", Lark250::connect(), cut, enter, signal));
    EXPECT_TRUE(bench.visit.saw("RESET POWER SOURCE"));
    EXPECT_EQ(bench.visit.exit.value().code, 128 + SIGINT);
    EXPECT_EQ(writes, 0);
}

TEST(Ending, WaitsUntilATableIsWhole) {
    Lark300 whole;
    whole.run(Lark300::af_capture());
    Lark300 interrupted;
    interrupted.visit.technician.signal = [&] { return interrupted.changed().empty() ? 0 : SIGHUP; };
    interrupted.run(Lark300::af_capture());
    EXPECT_EQ(interrupted.visit.exit.value().code, 128 + SIGHUP);
    EXPECT_EQ(interrupted.changed(), whole.changed());
}

}  // namespace

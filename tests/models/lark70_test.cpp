/*
 * Runs the Lark70 program against a simulated camera and judges it from outside, by the frames
 * sent, the text on the screen and the memory cells that differ afterwards. A script mixes keys
 * with callbacks, which run while the program waits and so can look at the screen or alter the
 * camera halfway through. The Lark70Visit tests run once for each language and port; the debug
 * test passes its own switches, and the table test calls its builder without a camera.
 */
#include <gtest/gtest.h>

#include "models/lark70/afk_table.h"
#include "tests/models/bench.h"

namespace {

using namespace test;

constexpr std::size_t after_hello = 3;  // the frames that copy the trim
constexpr int bright_red = 12;

// In English on the board, and in Japanese on the printer port.
class Lark70Visit : public testing::TestWithParam<bool>, public Lark70 {
protected:
    void run(const Script& script) {
        language = GetParam() ? core::Language::japanese : core::Language::english;
        Lark70::run(script, GetParam() ? Switches{"/p"} : Switches{});
    }
};
INSTANTIATE_TEST_SUITE_P(On, Lark70Visit, testing::Bool(), [](auto on) { return on.param ? "Printer" : "Board"; });

TEST_P(Lark70Visit, TheEnterAfterAFullAddressWritesNothing) {
    // 064 and 65536 give no frame. After the three frames of the hello, address 19 is read as 13H,
    // and 43981, which is ABCDH, is written there.
    run(keys("A", enter, "064", "019", enter, "65536", enter, "43981", enter, "2", "9", enter));
    EXPECT_TRUE(frames().starts_with("0A 02, 01 40 00 0A, 01 41 00 05, 0A 13, 02 13 AB CD, +500, 08"));
    EXPECT_EQ(visit.row(7, 21).substr(0, 14), "019[13H] 43981");
}

TEST_P(Lark70Visit, AfAdjustmentWritesTheTableAndKeepsTheLowByteOfWord16) {
    run(keys(
        "2", af_inspection(), "2", enter, enter, [this] { EXPECT_EQ(camera.chart_metres, 0.7); },
        repeated(5, keys(enter, "1")), enter,
        [this] {
            // shows looks at the screen as it stands now, while saw, used below, covers the whole
            // visit. NO GOOD must have come up at some point but be gone by this one.
            EXPECT_FALSE(visit.shows("NO GOOD")) << visit.picture();
            EXPECT_EQ(visit.row(7, 14).substr(0, 42), " 3.033 m      6 -      7 step          6 s");
        },
        "11"));
    EXPECT_TRUE(visit.saw("NO GOOD"));
    // Word 16 is 085C: a new high byte 8 over the low byte 5C that was there. Word 17 packs 29 and
    // 20 in the same way, as 1D14.
    Cells expected{{16, 8 << 8 | 0x5C}, {17, 29 << 8 | 20}};
    for (int address = 19; const int word : {0x9A82, 0xC9B2, 0xF7E0, 0x230E, 0x503A, 0x7A65, 0x9F8C, 0xCEB7, 0xF7E3,
                                             0x200B, 0x4734, 0x6E5A, 0x9481, 0x06A7})
        expected[address++] = word;
    EXPECT_EQ(changed(), expected);
    // The addresses are in hex, so 1F and 20 are the last two table words, 31 and 32. Word 16 is
    // read by 0A 10 just before it is written, which is how its low byte survives.
    EXPECT_NE(frames().find("02 1F 94 81, +50, 02 20 06 A7, +50, 0A 10, +50, 02 10 08 5C, +50, 02 11 1D 14, +1550, 08"),
              std::string::npos);
}

TEST_P(Lark70Visit, ABadBatteryStopsTheAfItem) {
    camera.battery_good = false;
    run(keys("2", enter, [this] { EXPECT_EQ(visit.colour(1, 10), bright_red); }, enter, esc));
    EXPECT_FALSE(visit.saw("AF CHART"));
    EXPECT_EQ(frames(after_hello), "+2000, 20, 09 C0, +500, 08");
    EXPECT_TRUE(at_menu());
}

TEST_P(Lark70Visit, TheLensBackDialogueMovesBetweenTheEndsAndMeasuresAnew) {
    // The step runs long after open_at has returned, so zone must be captured by value.
    const auto open_at = [this](int zone) {
        return keys([this, zone] { EXPECT_TRUE(camera.zone == zone && camera.shutter_open) << zone; });
    };
    // 200 is the highest good reading of the first zone, and 301 is one beyond the limit of 300 in
    // the second, hence GOOD beside NO GOOD.
    run(keys(
        "3", enter, enter, enter, "200", enter, "1", open_at(2), enter, "301", enter,
        [this] { EXPECT_EQ(visit.row(14, 69) + visit.row(12, 69), " GOODNO GOOD"); }, "2", enter, open_at(6), enter,
        open_at(1), "2", open_at(6), enter, "1", open_at(1), "1", open_at(1), esc));
    EXPECT_EQ(commands(),
              "90, +1500, 93, +500, C8, C8, +550, 92, +500, C8, C8, +550, 90, +1500, 93, "
              "92, +500, C8, C8, +500, 91, +500, C8, C8, +500, 92, +500, C8, C8, +500, 91, +500, C8, C8, +500, "
              "90, +1000, 90, +1500, 93, +500, C8, C8, 90, +1500, 08");
    EXPECT_EQ(changed(), Cells{});
}

TEST_P(Lark70Visit, AReleaseWritesOnlyTheParametersInRange) {
    // Bits 7 and 0 are set at the start. Each release reads C0 before writing it: bit 0 stays in
    // all four values, 09, 01, 81 and 01, while bits 7 and 3 vary with the release.
    camera.ram[0xC0] = 0x81;
    camera.ram[0xD0] = 20;
    run(keys("7", enter, "3", [this] { camera.light_value = 5.625; }, "2", "1", enter, esc));
    EXPECT_EQ(
        frames(after_hello),
        "09 D0, 18, 09 D3, 01 D1 00 60, 01 D3 00 38, 01 D2 00 40, 01 CE 00 01, 01 C5 00 03, 09 C0, 01 C0 00 09, C8, "
        "+500, 18, 09 D3, 01 D1 00 2D, 01 CE 00 01, 01 C5 00 02, 09 C0, 01 C0 00 01, C8, "
        "01 D1 00 21, 01 D3 00 08, 01 CE 00 01, 01 C5 00 01, 09 C0, 01 C0 00 81, C8, "
        "01 D1 00 78, 01 D3 00 50, 01 CE 00 01, 01 C5 00 01, 09 C0, 01 C0 00 01, C8, +500, 08");
}

TEST_P(Lark70Visit, TheAeInspectionAndTheBarrelCheckEndAtHome) {
    run(keys(
        "1", enter, enter, space, [this] { EXPECT_EQ(visit.row(14, 60), "9.0"); }, enter, enter, "6", enter, enter,
        esc));
    EXPECT_EQ(commands(), "93, 18, C8, 90, +1500, 08, 90, +1000, 93, 92, 90, +1500, 08");
    // The record of commands above holds just the one-byte frames and the pauses, so this read and
    // write have to be sought among all frames.
    EXPECT_NE(frames().find("0A 29, 01 E8 00 28, 92"), std::string::npos);
}

TEST_P(Lark70Visit, TheMonitorsShowWhatTheCameraMeasures) {
    run(keys(
        "4", enter, watch{1s}, [this] { EXPECT_EQ(visit.row(10, 40), "12.0"); }, "x", "5", enter, watch{1s},
        [this] { EXPECT_EQ(visit.row(10, 50), "12 step"); }, "x", "8", enter, watch{1s}));
    EXPECT_EQ(camera.ram[0x36], 0x11);
}

TEST(Lark70Debug, EscAtTheQuestionSkipsTheWrite) {
    Lark70 bench;
    bench.run(keys("2", Lark70::af_inspection(), "2", enter, enter, esc, esc), {"/d"});
    // The text is a question, not a report of success. It has to have come up, or the unchanged
    // cells would not show that esc declined the write.
    EXPECT_TRUE(bench.visit.saw("EEPROM WRITE OK (RET=WRITE, ESC=ESCAPE)"));
    EXPECT_EQ(bench.changed(), Cells{});
}

TEST(AfkTable, InterpolatesAndFindsItsCrossings) {
    const auto table = lark70::build_afk_table({100, 200, 300, 400, 500, 600});
    EXPECT_EQ((Cells{{0, table.AFK[0]}, {5, table.AFK[5]}, {21, table.AFK[21]}}),
              (Cells{{0, -105}, {5, 150}, {21, 509}}));
    EXPECT_EQ(std::tuple(table.AFS01, table.AFS02, table.AFS03), std::tuple(10, 24, 30));
    EXPECT_EQ(lark70::build_afk_table({0, 200, 300, 400, 500, 600}).AFK[1], -307);
}

}  // namespace

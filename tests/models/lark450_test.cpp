/*
 * Checks the LARK 450 program against a simulated camera whose EEPROM holds 16-bit words, sent
 * high byte first. Several results share a word, so the tests look at single bits and at the order
 * of the writes as well as at the final contents. Scripts mix keys with callables that inspect the
 * screen or change the light while an item is running. Frames pile up over the runs of a test,
 * whereas changed() compares with the start of the latest run.
 */
#include <gtest/gtest.h>

#include "models/lark450/ae_constants.h"
#include "models/lark450/af_points.h"
#include "tests/models/bench.h"

namespace {

using namespace test;
using namespace lark450;

constexpr std::size_t after_hello = 3;  // the frames that copy the trim

class Lark450Visit : public testing::Test, public Lark450 {};

class Lark450Language : public Lark450Visit, public testing::WithParamInterface<bool> {
protected:
    Lark450Language() { language = GetParam() ? core::Language::japanese : core::Language::english; }
};
INSTANTIATE_TEST_SUITE_P(In, Lark450Language, testing::Bool(),
                         [](auto in) { return in.param ? "Japanese" : "English"; });

TEST_F(Lark450Visit, EveryHelloCopiesTheTrimAndTheVersionIsALetter) {
    camera.ram[0xDD] = 0x2F;
    run(keys("1", enter, enter));
    EXPECT_EQ(frames(), "0A 02, 01 40 0A, 01 41 05, 09 DD");
    EXPECT_EQ(visit.row(10), "CPU VERSION =====>  [ O ] VERSION.");
    EXPECT_EQ(visit.row(24), "PUSH ESC KEY TO RETURN TO MENU.");
}

TEST_F(Lark450Visit, AWordAbove65535IsAskedAgain) {
    run(keys("8", enter, "5", enter, "65536", enter, "43981", enter, "2"));
    // 43981 is 0xABCD, so the two data bytes also show their order.
    EXPECT_EQ(frames(after_hello), "0A 05, 02 05 AB CD, 08");
}

TEST_P(Lark450Language, AfAdjustmentWritesThePointTableAndThenInspectsFromNear) {
    const Script inspection = keys(repeated(5, keys(enter, "1")));
    // No key comes between the answer 2 and the second inspection: the adjustment works from the
    // readings of the first one. It leaves the chart at 0.8 m, where the second inspection starts.
    run(keys(
        "4", enter, inspection, [this] { EXPECT_TRUE(visit.shows("NO GOOD")); }, "2",
        [this] { EXPECT_EQ(camera.chart_metres, 0.8); }, inspection,
        [this] { EXPECT_FALSE(visit.shows("NO GOOD")) << visit.picture(); }, "1"));
    Cells expected{{16, 41 << 8 | 23}, {17, 42}};
    for (int address = 22; const int word : {0x5849, 0x7868, 0x9788, 0xB3A5, 0xD0C1, 0xECDE, 0x08FA, 0x2416, 0x3F31,
                                             0x5F52, 0x7B6D, 0x9588, 0xB0A3, 0xCBBD, 0xE5D7, 0x39EC})
        expected[address++] = word;
    EXPECT_EQ(changed(), expected);
    EXPECT_TRUE(eeprom_writes().starts_with("+2000, 02 16 "));
    // Word 0F is written with what it already held and so cannot appear among the changes; only
    // the frames show it. They also show that the table goes out before the indexes.
    EXPECT_TRUE(frames().find("02 25 39 EC, 02 0F 02 02, 02 10 29 17, 02 11 00 2A") != std::string::npos);
}

TEST_P(Lark450Language, AeAdjustmentChangesOnlyItsOwnBitsAndThenMetersRight) {
    // The upper twelve bits are a pattern that has to survive: C3AC becomes C3A3, and only the
    // last digit may differ.
    camera.eeprom[4] = 0xC3AC;
    run(keys(ae_levels(), enter, enter, space, [this] { EXPECT_EQ(visit.row(15, 60), "12.000"); }, enter, enter, "2"));
    // AmL 190, RpdL 1, RpdH 4, KL 36, KH -36, RL and RH 91.
    EXPECT_EQ(changed(), (Cells{{3, 0xBE19}, {4, 0xC3A3}, {5, 0x5B24}, {6, 0x5BDC}, {7, 0x5020}}));
    EXPECT_EQ(camera.ram[0xD1], 96);
    EXPECT_TRUE(at_menu());
}

TEST_F(Lark450Visit, NoWriteOfTheAeAdjustmentTouchesANeighbouringBit) {
    // Once the words start with all bits set and once with all clear, so a neighbouring bit that
    // is wrongly cleared or set shows in one of the two. For example, FF 95 and 00 94 are the same
    // write around different neighbours: the upper byte and bit 0 are kept. Bit 0x80 of word 3 is
    // set by the first write and cleared by the last.
    const std::pair<std::uint16_t, const char*> cases[] = {
        {0xFFFF, "+1500, 02 03 FF FF, +5000, 02 03 FF 95, +5000, 02 03 FF B9, 02 03 FF 99, +5000, 02 03 FF B9, "
                 "02 07 50 20, 02 03 FF 99, 02 04 FF F3, 02 05 FF 24, 02 04 FF F3, 02 06 FF DC, 02 05 5B 24, "
                 "02 06 5B DC, 02 03 BE 99, 02 03 BE 19"},
        {0x0000, "+1500, 02 03 00 80, +5000, 02 03 00 94, +5000, 02 03 00 B8, 02 03 00 98, +5000, 02 03 00 B8, "
                 "02 07 50 20, 02 03 00 98, 02 04 00 00, 02 05 00 24, 02 04 00 03, 02 06 00 DC, 02 05 5B 24, "
                 "02 06 5B DC, 02 03 BE 98, 02 03 BE 18"},
    };
    for (const auto& [word, writes] : cases) {
        std::fill(&camera.eeprom[3], &camera.eeprom[8], word);
        // The earlier frames stay in the recording, so the second case has to begin its comparison
        // here.
        const std::size_t before = camera.frames.size();
        run(ae_adjustment());
        EXPECT_EQ(eeprom_writes(before), writes);
    }
}

TEST_F(Lark450Visit, EscOrASlipWithTheLightLeavesAnAdjustedCameraAsItWas) {
    run(ae_adjustment());
    visit.instruments_follow = false;
    // Each list holds the light at successive presses of Enter, and Esc follows wherever it ends.
    // The lists of three fail through light that is far too dark, a level that hardly differs from
    // the one before, or levels in the wrong order.
    const std::vector<double> lights[] = {
        {},
        {9},
        {9, 12},  // then Esc
        {-10, -10, -10},
        {9, 9.03, 15},
        {9, 12, 12.03},
        {12, 9, 15},
        {9, 15, 12},
    };
    for (const auto& levels : lights) {
        SCOPED_TRACE(testing::PrintToString(levels));
        Script steps = keys("3", enter);
        for (const double level : levels) append(steps, keys([=, this] { camera.light_value = level; }, enter));
        const auto while_running = [&] {
            EXPECT_EQ(visit.shows("DETECT SENSE ABNORMAL BRIGHTNESS."), levels.size() == 3);
            // The bit marks an adjustment in progress. It is still set under the error message, so
            // leaving with Esc has to clear it, which the write of BE 19 does.
            EXPECT_TRUE(camera.eeprom[3] & 0x80);
        };
        run(keys(steps, while_running, esc));
        EXPECT_EQ(changed(), Cells{});
        EXPECT_TRUE(frames().ends_with("0A 03, 02 03 BE 19, +500, 9D, +500, 08") && at_menu());
    }
}

TEST_F(Lark450Visit, AWeakSensorIsStillAdjusted) {
    camera.sensitivity = 0.213;
    run(ae_adjustment());
    EXPECT_FALSE(visit.saw("ABNORMAL"));
    // The upper byte has room for eight bits of RL only, so a value near 300 shows up as one near
    // 44.
    EXPECT_NEAR(camera.eeprom[5] >> 8, 300 - 256, 10);
}

TEST_F(Lark450Visit, LensBackJudgesGammaAndShiftAndGivesTheSetPoint) {
    // The first verdict allows wide and tele to lie 320 apart, and the second allows 70 either way
    // at wide and 250 at tele. Thus 30 and -290 pass the first at exactly 320 but fail the second.
    // The set point is wide + (wide - tele) * 50 / 320 without its fraction: 30 + 50 = 80, and for
    // -999 and -1999 it is -842.75, shown as -842.
    const struct {
        const char *wide, *tele, *verdicts, *set_point;
    } cases[] = {
        {"30", "-290", "[ GOOD       ][ NO GOOD    ]", "[  80   ]"},
        {"-70", "+250", "[ GOOD       ][ GOOD       ]", "[  -120   ]"},
        {"70", "-250", "[ GOOD       ][ GOOD       ]", "[  120   ]"},
        {"71", "-250", "[ NO GOOD    ][ NO GOOD    ]", "[  121   ]"},
        {"-70", "251", "[ NO GOOD    ][ NO GOOD    ]", "[  -120   ]"},
        {"-71", "0", "[ GOOD       ][ NO GOOD    ]", "[  -82   ]"},
        {"0", "-251", "[ GOOD       ][ NO GOOD    ]", "[  39   ]"},
        {"-999", "-1999", "[ NO GOOD    ][ NO GOOD    ]", "[  -842   ]"},
    };
    for (const auto& example : cases) {
        // Three wide values are refused before the real one; 65566 is 65536 + 30 and must not be
        // taken for 30.
        run(keys(
            "6", enter, enter, enter, "12a", enter, "10000", enter, "65566", enter, example.wide, enter, enter,
            example.tele, enter, [&] { EXPECT_EQ(visit.row(9, 20) + visit.row(17, 20), example.verdicts); }, "1", enter,
            [&] { EXPECT_EQ(visit.row(9, 65), example.set_point); }, esc));
        EXPECT_EQ(changed(), Cells{});
        EXPECT_TRUE(at_menu());
    }
}

TEST_F(Lark450Visit, EnterOnTheGammaScreenMeasuresAnew) {
    run(keys("6", enter, enter, repeated(2, keys(enter, "0", enter)), "1", enter, enter));
    EXPECT_TRUE(commands().ends_with("9B, +500, C9, CA, +500, 9C, +1000, 9D, +500, CB, +500, 9E, +500, C9"));
}

TEST_P(Lark450Language, SpaceAtTheTeleEndBacksOffAndComesAnew) {
    run(keys("6", enter, enter, enter, "0", enter, space, esc));
    // After Space the sequence from 9B to 9C comes a second time, so the tele end is reached by
    // the same movement as before.
    EXPECT_EQ(commands(), "CB, +500, 9E, +500, C9, CA, +500, 9D, +500, CB, +500, 9B, +500, C9, CA, +500, 9C, +500, "
                          "CB, +500, 9B, +500, C9, CA, +500, 9C, +1000, 9D, +500, 08");
    EXPECT_NE(frames().find("01 F4 00, 01 F5 AE, 9C, 09 C7, 09 C8, 09 C9, +500, CB, +500, 01 F4 00, 01 F5 EC"),
              std::string::npos);
}

TEST_P(Lark450Language, TheChecksDriveTheCamera) {
    run(keys(
        "C", enter, "1", enter, "2", esc, "B", enter, repeated(10, keys(enter)),
        [this] { EXPECT_EQ(visit.row(5), "ZONE 11    #    236 edge"); }, enter, esc));
    EXPECT_TRUE(commands().starts_with("+500, 9E, CB, +500, C9, CA, +500, CB, +500, C8, +500, 9D, +1000, 08, 9E, 9B"));
    EXPECT_TRUE(commands().ends_with("9B, +500, 9C, +1000, 9D, +1500, 9E, +500, 9C, +1000, 9D, +500, 08"));
    EXPECT_NE(frames().find("CB, +500, 01 D1 60, 01 D0 01, C8"), std::string::npos);
}

TEST_F(Lark450Visit, TheMonitorsShowWhatTheCameraMeasures) {
    const auto shows = [this](int column, const char* text) {
        return keys(watch{2s}, [=, this] { EXPECT_EQ(visit.row(10, column), text); });
    };
    camera.light_value = 20;
    camera.ram[0x30] = 0x21;
    camera.ram[0x32] = 0xF0;
    run(keys(
        "9", enter, shows(40, "15.000"), [this] { camera.light_value = 3; }, shows(40, "15.000"), "x", "A", enter,
        shows(50, "   20"), "x", "D", enter, watch{1s}));
    EXPECT_EQ(visit.row(4), "PRE-RELEASE SW--- ON              DX-2 ------------  OFF");
    EXPECT_EQ(visit.row(12), "ZOOM DOWN SW ---- OFF             LENS BARREL SW --  ON");
    EXPECT_EQ(visit.row(14), "MAIN SW --------- ON");
}

TEST_F(Lark450Visit, TheSwitchMonitorsDebugLinesComeAfterItsStates) {
    run(keys("D", enter, watch{1s}), {"/d"});
    // The debug text covers the right part of a row that also shows switch states, so it must be
    // drawn after them.
    EXPECT_EQ(visit.row(4, 30), "port_30_b=  0 port_32_b=  0");
}

TEST(Lark450Arithmetic, FollowsItsTables) {
    const AfPoints points = af_point_interpolate({100, 200, 300, 400, 500});
    EXPECT_EQ(points[11], 117);
    EXPECT_EQ(find_afs_indexes(points), (AfsIndexes{0, 2, 0, 42}));

    EXPECT_EQ(nearest_bv_row(32).ev_code, 72);
    EXPECT_EQ(nearest_bv_row(0).lv, 7);
    EXPECT_EQ(get_all({0x64, 0x68}).rpd, 1);
    EXPECT_EQ(get_ahh({0x90, 0x99}).rpd, 4);

    const AeConstants constants = compute_ae_constants({{0x66, 1}, {0x98, 4}, 190, 66}).value();
    EXPECT_EQ(constants.KL, 38);
    EXPECT_EQ(constants.KH, -35);
    EXPECT_FALSE(compute_ae_constants({{0x66, 1}, {0x98, 4}, 0, 66}));
    EXPECT_FALSE(compute_ae_constants({{128, 1}, {0x98, 4}, 128, 66}));
    EXPECT_FALSE(compute_ae_constants({{0x66, 1}, {0x98, 4}, 0x66, 66}));  // the light was not changed
    // The closer the two readings, the larger the result: a gap of 17 gives 500, a gap of 16 gives
    // 532 and is refused. 511, the most that nine bits can hold, still passes.
    EXPECT_EQ(compute_ae_constants({{101, 1}, {0x98, 4}, 118, 66}).value().RL, 500);
    EXPECT_FALSE(compute_ae_constants({{101, 1}, {0x98, 4}, 117, 66}));  // RL 532
    EXPECT_EQ(compute_ae_constants({{120, 1}, {0x98, 4}, 137, 66}).value().RL, 511);
    // Only RL and RH together tell the order of the levels: both may be negative.
    const AeConstants reversed = compute_ae_constants({{0x98, 1}, {0x66, 4}, 0x66, 0x98}).value();
    // Exchanged levels still produce a result, so a caller cannot rely on an empty one and has to
    // look at both signs.
    EXPECT_EQ(reversed.RL, -168);
    EXPECT_EQ(reversed.RH, -168);
}

}  // namespace

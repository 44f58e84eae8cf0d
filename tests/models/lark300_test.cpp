/*
 * Checks the LARK 300 program against a simulated camera, chiefly that the right bytes land at the
 * right addresses. The two CPU versions keep the same data at different addresses, so the
 * parameterised tests run once for each and choose between them with at(). Expected EEPROM
 * contents are entered into the bench's earlier image, after which changed() must be empty; that
 * catches a missing write as well as a stray one. The remaining tests cover judgements, refusals,
 * Esc and the arithmetic on a single bench version.
 */
#include <gtest/gtest.h>

#include "models/lark300/ae_accuracy.h"
#include "models/lark300/af_reduction.h"
#include "models/lark300/lens_back.h"
#include "models/lark300/shutter_delay.h"
#include "tests/models/bench.h"

namespace {

using namespace test;
using namespace lark300;

const Script connect = Lark300::connect();
constexpr std::size_t after_hello = 5;  // the frames that read the CPU version

// Both CPU versions, each in another language and on another cable.
class Lark300Version : public testing::TestWithParam<bool> {
protected:
    // Language and cable are tied to the CPU version, so two passes exercise both values of each
    // without running the full set of combinations.
    Lark300Version() { bench.language = later ? core::Language::english : core::Language::japanese; }
    void run(const Script& script) { bench.run(script, later ? Switches{} : Switches{"/p"}); }
    int at(int in_01, int in_02) const { return later ? in_02 : in_01; }

    // The camera's EEPROM as it was, with these bytes from that address on.
    void expect_written(int address, std::initializer_list<int> bytes) {
        // This alters the expectation and not the camera. It has to come after the run and before
        // changed(), which then reports a byte that was not written as well as one that was not
        // expected.
        for (const int byte : bytes) bench.eeprom_before[address++] = byte;
    }
    void expect_words(int address, std::initializer_list<int> words) {
        // Words lie high byte first: 5222 is 0x1466 and becomes 0x14, then 0x66. The exchange
        // hands on the current address and moves to the next word.
        for (const int word : words) expect_written(std::exchange(address, address + 2), {word >> 8, word & 0xFF});
    }

    // Must stay above the bench, because members are initialised in the order of their declaration
    // and the bench's initialiser reads this one.
    const bool later = GetParam();
    Lark300 bench{later ? "02A13" : "01B07"};
};
INSTANTIATE_TEST_SUITE_P(Cpu, Lark300Version, testing::Bool(), [](auto cpu) { return cpu.param ? "02" : "01"; });

TEST_P(Lark300Version, LensBackMovesTheZoneWordByTheMeasuredError) {
    run(Lark300::lens_back());
    EXPECT_EQ(bench.changed(), (Cells{{at(0xB4, 0xBA), 150}}));
    EXPECT_EQ(bench.camera.ram[at(0x1B9, 0x1BC)], 150);
    EXPECT_EQ(bench.commands(), "9D, +1500, 9B, +500, CA, +1700, 9D, +1500, 9B, +500, CA, +1700, 9D, +1000, 08");
}

TEST_P(Lark300Version, EachZoneHasItsOwnStandardRateAndDefault) {
    const auto adjust_every_zone = [&](std::array<int, 6> typed, std::initializer_list<int> words) {
        Script script = keys("6", enter, connect);
        for (const int value : typed)
            append(script, keys(enter, std::to_string(value), enter, "2", enter, "0", enter, "1"));
        run(script);
        expect_words(at(0xB3, 0xB9), words);
        EXPECT_EQ(bench.changed(), Cells{}) << typed[0];
    };
    adjust_every_zone({9000, 9000, 9000, 9000, 9000, 9000},
                      {146 + 456, 197 + 323, 192 + 222, 200 + 174, 210 + 141, 226 + 129});
    // A typed 9999 puts each zone back to its default word. The two calls that follow start from
    // these defaults, so the order of the four calls matters.
    adjust_every_zone({9999, 9999, 9999, 9999, 9999, 9999}, {146, 197, 192, 200, 210, 226});
    // A zone's standard, and its coefficient rounded away from it, make one step either way.
    adjust_every_zone({15 + 20, 20 + 28, 25 + 41, 15 + 52, 0 + 64, -65 + 71}, {147, 198, 193, 201, 211, 227});
    // This takes back the step made by the call before. In the first zone the standard is 15 and
    // the rounded coefficient 20, so 35 raises 146 to 147 and -5 lowers it again.
    adjust_every_zone({15 - 20, 20 - 28, 25 - 41, 15 - 52, 0 - 64, -65 - 71}, {146, 197, 192, 200, 210, 226});
}

TEST_P(Lark300Version, AeAdjustmentWritesItsConstantsAndTheDelayAndThenMetersRight) {
    run(keys(
        Lark300::ae_levels(), enter, Lark300::delay_step(), connect, enter, space,
        [&] { EXPECT_EQ(bench.visit.row(14, 60), "12.0"); }, enter, enter, "1"));
    expect_words(at(0x23, 0x26), {734, 38163, 1863, 1961, 227 << 8 | 215});
    expect_words(at(0x38, 0x3D), {5222});
    EXPECT_TRUE(bench.commands().starts_with("+1050, 18, +1050, 18, 08, 18, 88, 26, C8, +1050, 08"));
    EXPECT_EQ(bench.changed(), Cells{});
    EXPECT_TRUE(bench.at_menu());
}

TEST_P(Lark300Version, AfAdjustmentBringsTheCameraIntoStandard) {
    // The fifth distance gets no answer here, so the finished table is still on the screen when
    // the next callable looks at it.
    const Script inspection = keys(connect, repeated(4, keys(enter, "1")), enter);
    // Each distance and its window, from the film.
    const auto windows_shown = [&] {
        for (int row = 7; const char* window :
                          {" 3.027 m  2.907 -  3.192 m", " 2.027 m  1.973 -  2.099 m", " 1.027 m  1.013 -  1.045 m",
                           " 0.827 m  0.818 -  0.838 m", " 0.627 m  0.622 -  0.633 m"})
            EXPECT_EQ(bench.visit.row(row++, 14).substr(0, 26), window);
    };
    run(keys(
        "4", inspection, [&] { EXPECT_TRUE(bench.visit.shows("NO GOOD")); }, "12", connect, repeated(5, keys(enter)),
        inspection, [&] { EXPECT_FALSE(bench.visit.shows("NO GOOD")) << bench.visit.picture(); }, windows_shown, "11"));

    // The expected blocks join without a gap from here to the last table: one word, then 6 words,
    // 11 words, 14 bytes and 38 bytes. A changed length in one of them shifts the addresses that
    // follow.
    expect_words(at(0x44, 0x49), {590});
    // No two elements of a group move alike, and their levels change with the distance, so each weighs in the slopes.
    expect_words(at(0x46, 0x4B), {11788, 12497, 13113, 11781, 12494, 13111});
    expect_words(at(0x52, 0x57), {2570, 2558, 2577, 2596, 2584, 2600, 2616, 2603, 2618, 2639, 2638});
    // Negative bytes are written as 256 minus their size, so 256 - 12 is the stored form of -12.
    expect_written(at(0x68, 0x6D), {10, 256 - 12, 0, 14, 256 - 10, 0, 9, 256 - 15, 256 - 7, 8, 256 - 2, 32, 24, 4});
    expect_written(at(0x76, 0x7B), {0xF4, 9,    0xFF, 0x9E, 0x4F, 0x70, 0x40, 0x10, 0x1E, 0x80, 0x1A, 0,   0xFE,
                                    8,    5,    0,    0x22, 0xB4, 0xC8, 0xA,  0xA,  0x50, 2,    0x1F, 2,   0xB8,
                                    2,    0xB8, 2,    0x8B, 2,    0x5F, 2,    5,    1,    0xC8, 1,    0xDF});
    if (later) expect_written(0xA1, {0x1B});
    EXPECT_EQ(bench.changed(), Cells{});
    EXPECT_EQ(bench.camera.ram[at(0x14A, 0x14C)], 0x40);
    // The RAM copy is checked at the last byte of the table, which is 0xDF for the earlier CPU and
    // the additional 0x1B for the later one.
    EXPECT_EQ(bench.camera.ram[at(0x1A0, 0x1A3)], at(0xDF, 0x1B));
}

TEST_P(Lark300Version, TheShutterCheckHoldsTheBulbAndReleases) {
    std::uint8_t* const exposure = &bench.camera.ram[at(0x3AF, 0x3B5)];
    // Fills the two bytes with a value that cannot pass for the expected 0. Each later check for 0
    // thus proves that the step before it cleared them, and not an earlier one.
    const auto spoil_exposure = [&] { exposure[0] = exposure[1] = 0x77; };
    const auto exposure_is_0 = [&] { EXPECT_EQ(exposure[0] | exposure[1], 0); };
    run(keys(
        "D", connect, spoil_exposure, "1", esc, [&] { EXPECT_TRUE(bench.camera.shutter_open); }, exposure_is_0, enter,
        spoil_exposure, "2", exposure_is_0, spoil_exposure, "3", exposure_is_0, esc));
    EXPECT_FALSE(bench.camera.shutter_open);
    // The last pause is the camera's charging, and the rest that the wait for it has earned.
    EXPECT_EQ(bench.commands(), "CA, +1700, 18, 88, C8, 18, 88, C8, +500, A8, +3100, 08");
    EXPECT_EQ(bench.camera.ram[at(0x86, 0x89)], 24);
    EXPECT_EQ(bench.camera.ram[at(0xBE, 0xC1)], 3);
    EXPECT_EQ(bench.camera.ram[at(0x40C, 0x412)], bench.camera.ram[at(0x3A0, 0x3A6)]);
}

TEST(Lark300LensBack, ReachesEveryZoneMovingUpAndJudgesIt) {
    Lark300 bench;
    const auto zone = [](const char* value, const char* answer) { return keys(enter, value, enter, answer); };
    bench.run(keys(
        "6", enter, connect, zone("275", "1"), space, space, enter, esc, zone("10000", ""), "391", enter, "1",
        repeated(3, zone("0", "1")), zone("-565", ""),
        [&] {
            // The zones are listed upwards, two rows apart, from zone 1 on row 14 to zone 6 on row
            // 4. The typed 275 is exactly the upper limit and still counts as good.
            EXPECT_EQ(bench.visit.row(14), "WIDE END = ZONE 1. [###]   -245  TO +275          275                GOOD");
            EXPECT_EQ(bench.visit.row(12, 50), " 391               NO GOOD");
            EXPECT_EQ(bench.visit.row(4, 50), "-565                GOOD");
        },
        "1"));
    EXPECT_TRUE(bench.commands().starts_with("9D, +1500, 9B, +500, CA, +2200, 9B, +500, CA, +1700, 9C, +500, 9B, "));
    EXPECT_NE(bench.frames().find("01 03 95 00 01, 9C, +500, 01 03 95 00 02, 9B"), std::string::npos);
    EXPECT_EQ(bench.camera.zone, 6);
    EXPECT_EQ(bench.changed(), Cells{});
}

TEST(Lark300LensBack, RefusesAWordBelowZero) {
    Lark300 bench;
    // The typed error amounts to some 500 steps down, far below zero for a word. Unlike +9999 it
    // brings no default: the value is refused and the old word stays.
    bench.run(keys("6", enter, connect, enter, "-9999", enter, "2", esc, esc));
    EXPECT_TRUE(bench.visit.saw("MAESURE AGIN."));
    EXPECT_EQ(bench.changed(), Cells{});
}

TEST(Lark300Ae, EscOrAnUnchangedLightRestoresTheCells) {
    for (const bool light_follows : {true, false}) {
        Lark300 bench;
        bench.visit.instruments_follow = light_follows;
        bench.run(keys(
            "24", enter, "46", enter, "45", enter, connect, enter,
            [&] { EXPECT_EQ(bench.camera.eeprom_word(0x28), 40723); }, light_follows ? keys(esc) : keys(enter, esc)));
        EXPECT_EQ(bench.visit.saw("ADJUSTMENT COULD NOT BE EXECUTED."), !light_follows);
        EXPECT_EQ(bench.changed(), Cells{});
        EXPECT_TRUE(bench.at_menu());
    }
}

TEST(Lark300ShutterDelay, ReleasesUnderItsOwnMeteringAndEscWritesTheWordBack) {
    Lark300 bench;
    bench.run(keys("3", connect, space, enter, "211", enter, esc));
    // The word is read as 13 and 88 before the release and written back the same, high byte first.
    // The typed 211 leaves no trace: nothing but the restored word and the end command follows the
    // release.
    EXPECT_EQ(bench.frames(after_hello),
              "0A 00 3D, 0A 00 3E, 01 00 89 00 06, 01 00 C1 00 02, 01 00 B2 00 00, 01 00 B3 00 00, 01 00 AC 00 01, "
              "18, 09 03 A6, 09 03 A7, 09 03 A8, 88, 26, C8, +50, 02 00 3D 00 13, 02 00 3E 00 88, 08");
}

TEST(Lark300Af, IrregularDataWriteNothing) {
    const struct {
        int sensor_shift;
        bool chart_follows;
        Script answers;
    } cases[] = {
        {40000, true, keys(enter, enter, enter, esc)},       // the top bit: Enter tries again
        {-2000, true, keys(repeated(5, keys(enter)), esc)},  // out of range
        {0, false, keys(repeated(5, keys(enter)), esc)},     // the chart never moves
    };
    for (const auto& [sensor_shift, chart_follows, answers] : cases) {
        Lark300 bench;
        bench.camera.af_sensor_shift = sensor_shift;
        bench.visit.instruments_follow = chart_follows;
        bench.run(keys("5", connect, answers));
        EXPECT_TRUE(bench.visit.saw("IRREGULAR AF DATA."));
        EXPECT_EQ(bench.changed(), Cells{});
        EXPECT_TRUE(bench.at_menu());
    }
}

TEST(Lark300Af, AMisplacedNearChartWritesNothing) {
    for (const double metres : {0.677, 0.57}) {
        Lark300 bench;
        const auto misplace = [&] {
            // Without this the bench would put the chart at the proper distance again. The last
            // distance is 0.627 m, so the two cases are 5 cm too far and 5.7 cm too near.
            bench.visit.instruments_follow = false;
            bench.camera.chart_metres = metres;
        };
        bench.run(keys("5", connect, repeated(4, keys(enter)), misplace, enter, esc));
        EXPECT_TRUE(bench.visit.saw("IRREGULAR AF DATA.") && bench.at_menu()) << metres;
        EXPECT_EQ(bench.changed(), Cells{});
    }
}

TEST(Lark300Af, AShorterDistanceLeavesNothingOfTheOneBefore) {
    Lark300 bench;
    const auto sensor_shift = [&](int shift) {
        // The shift is copied because the callable runs long after this helper has returned; the
        // bench is still alive then and is taken by reference.
        return keys([&bench, shift] { bench.camera.af_sensor_shift = shift; });
    };
    bench.run(keys(
        "B", connect, watch{0s}, sensor_shift(-2000), once_shown{"4096.00 m"}, sensor_shift(0), watch{2s},
        [&] { EXPECT_EQ(bench.visit.row(10, 50), " 1.83 m"); }, sensor_shift(-2000), "x", "4", connect, enter,
        [&] { EXPECT_TRUE(bench.visit.shows("4096.000 m")); }, sensor_shift(0), "2", enter));
    EXPECT_EQ(bench.visit.row(7, 54).substr(0, 10), " m        ");
}

TEST(Lark300Af, OnlyACompletedRunTurnsTheOrderRound) {
    Lark300 bench;
    const auto asks_for = [&](const char* metres) {
        return keys([&bench, metres] { EXPECT_EQ(bench.visit.row(16).substr(34, 5), metres); });
    };
    // The first visit is left after one distance, so the second begins at 3.027 m again. That one
    // goes through all five, and the third begins at the near end, where the chart already stands.
    bench.run(keys("4", connect, enter, "2", asks_for("3.027"), enter, "1", esc, "4", connect, asks_for("3.027"),
                   repeated(5, keys(enter, "1")), "14", connect, asks_for("0.627")));
}

TEST(Lark300Monitors, ShowWhatTheCameraMeasures) {
    Lark300 bench;
    bench.camera.ram[0x0E] = 0x15;
    const auto look = [&](const char* item, int row, int column, const char* shown) {
        return keys(item, connect, watch{1s}, [=, &bench] { EXPECT_EQ(bench.visit.row(row, column), shown); }, "x");
    };
    bench.run(keys(look("A", 12, 40, "10.4"), look("B", 10, 50, " 1.83 m"), "E", connect, watch{1s}));
    // Only bit 0x40 is added, and the bits of 0x15 stay as they were.
    EXPECT_EQ(bench.camera.ram[0x0E], 0x55);
}

TEST(Lark300Barrel, GoesHomeAfterTheLastZoneAndOnEsc) {
    Lark300 bench;
    bench.run(keys(
        "C", connect, repeated(5, keys(enter)), [&] { EXPECT_EQ(bench.visit.row(5), "ZONE 06    <####]"); }, enter,
        esc));
    EXPECT_EQ(bench.commands(), "9D, +1000, 9B, 9B, 9B, 9B, 9B, 9B, 9D, +1000, 9B, 9D, +1000, 08");
}

TEST(Lark300UnknownCpu, IsRefusedByEveryItemThatNeedsItsAddresses) {
    for (const Script& start : {keys("1"), keys("225", enter), keys("3"), keys("4"), keys("5"), keys("6", enter),
                                keys("A"), keys("B"), keys("C"), keys("D")}) {
        Lark300 bench;
        // The map of the camera before it must not be used either.
        bench.run(keys("9", connect, esc, [&] { bench.camera.ram[0x8019] = '3'; }, start, connect, esc));
        EXPECT_TRUE(bench.visit.saw("UNKNOWN CPU VERSION.") && bench.visit.saw("[ 03A13 ]"));
        // Skipped are two hellos and the end command between them. With just the last end command
        // remaining, the item has sent nothing on the strength of the first camera's version.
        EXPECT_EQ(bench.frames(2 * after_hello + 1), "08");
        EXPECT_TRUE(bench.at_menu());
    }
    // These two items do their work in spite of the unknown version.
    Lark300 bench("03A13");
    bench.run(keys(Lark300::rewrite(), "E", connect, once_shown{"POP-UP"}, "x"));
    EXPECT_EQ(bench.changed(), (Cells{{300, 77}}));
}

TEST(Lark300Arithmetic, RoundsExactlyWhereTheCameraExpectsIt) {
    // The standard is 70 and a unit is worth about 100/9 steps. Exact fractions would make 700,
    // 500 and 1000 of the 63, 45 and 90 units below it, but 699, 499 and 999 are expected, so a
    // tidier formula breaks this.
    for (const auto& [typed, steps] : Cells{{7, 699}, {25, 499}, {-20, 999}, {70, 0}, {210, -1555}, {-210, 3111}})
        EXPECT_EQ(delay_correction(typed), steps) << typed;

    EXPECT_EQ(lens_back_new_value(0, 100, 606).new_word, 129);
    // The sixth zone's standard is -65, and -100 lies 35 below it, less than one step of about 71,
    // so the word stays.
    EXPECT_EQ(lens_back_new_value(5, 226, -100).new_word, 226);
    EXPECT_EQ(lens_back_new_value(0, 7, 9999).new_word, 146);

    EXPECT_EQ(temperature_word(5), 35603);
    EXPECT_EQ(fit_ae_line(700, 400).hu_adj, 245);
    EXPECT_EQ(fit_ae_line(700, 400).hw_lvdif, 1766);
    EXPECT_EQ(fit_ae_line(427, 400).hw_lvdif, 886);
    for (const auto& [at_lv6, at_lv15] : Cells{{427, 400}, {500, 500}, {400, 700}, {65000, 40000}})
        EXPECT_FALSE(fit_ae_line(at_lv6, at_lv15).usable()) << at_lv6;

    // Halves go away from zero; rounding to even would give 2 and -2.
    EXPECT_EQ(round_half_away(2.5), 3);
    EXPECT_EQ(round_half_away(-2.5), -3);
}

}  // namespace

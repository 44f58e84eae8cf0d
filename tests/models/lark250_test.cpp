/*
 * Plays scripted key presses into the LARK 250 program against a simulated camera, then checks the
 * screen and what reached the camera. A script may hold callables, which run when it gets to them,
 * so a test can look or interfere halfway. Afterwards frames() gives the exchange as hex text,
 * commands() the same without the memory accesses, and changed() the EEPROM cells that differ from
 * the start of the latest run. The camera itself lives on from one run to the next within a test.
 */
#include <gtest/gtest.h>

#include "models/common/typed_line.h"
#include "models/lark250/stored_values.h"
#include "tests/models/bench.h"

namespace {

using namespace test;
using namespace lark250;

class Lark250Visit : public testing::Test, public Lark250 {
protected:
    int count_of(const sim::Frame& frame) const { return static_cast<int>(std::ranges::count(camera.frames, frame)); }
};

TEST_F(Lark250Visit, FourArgumentsSwitchNothingAndTheMenuMakesNoHardCopy) {
    run(keys(ctrl_o, "7", ctrl_o), {"/d", "/l", "/e", "x"});
    EXPECT_FALSE(visit.saw("DEBUG MODE"));
    EXPECT_EQ(visit.colour(64, 20), 14);
    EXPECT_NE(file_bytes("HC_00001.txt").find("OLD"), std::string::npos);
}

TEST_F(Lark250Visit, TheEepromItemsTakeWholeLinesAndNeverWrap) {
    const auto line = [](const char* text) { return keys(text, enter); };
    // The refused numbers would pass in a narrower integer: 65541 is 65536 + 5 and 4294967301 is
    // 2^32 + 5, both a valid address 5, and 65791 is 65536 + 255. The first address taken is 063,
    // hence the 3F in the frames.
    run(keys("8", enter, line("64"), line("-1"), line(""), line("65541"), line("4294967301"), line("063"), line("256"),
             line("65791"), line("1x"), line("255"), "x2", "7", enter),
        {"/d"});
    EXPECT_TRUE(frames().starts_with("0A 3F, 02 3F FF, 08, 0A 00"));
    EXPECT_EQ(visit.row(19, 61), "063[3FH]   255 00FF");
}

TEST_F(Lark250Visit, LensBackCorrectsTheZoneByteInItsStoredForm) {
    // A stored byte above 127 is negative: 0x85 is 133 and means 127 - 133 = -6, which the typed
    // 100 raises by 7 to the 1 expected below. Cell 58 starts at the highest value, so its rise is
    // refused and it is missing from the changes.
    camera.eeprom[57] = 0x85;
    camera.eeprom[58] = 127;
    const auto zone = [](const char* value, const char* answer) { return keys(enter, value, enter, answer); };
    run(keys("6", enter, enter, "2", zone("100", "2"), zone("300", "1"), zone("100", "2"), esc, zone("0", "1"), enter,
             esc, "-300", enter, "2", esc));
    EXPECT_TRUE(visit.saw("MAESURE AGIN."));
    EXPECT_EQ(changed(), (Cells{{57, 1}, {59, 136}}));
    EXPECT_EQ(camera.ram[0xBB], 136);
    EXPECT_EQ(camera.ram[0x25], 0x3C);
    EXPECT_TRUE(commands().ends_with("15, 16, 12, 13, 14, 08"));
}

TEST_F(Lark250Visit, EachZoneHasItsOwnRate) {
    std::fill(&camera.eeprom[57], &camera.eeprom[62], 255);  // -128
    run(keys("6", enter, enter, "2", repeated(5, keys(enter, "3500", enter, "2", enter, "0", enter, "1"))));
    // The same typed 3500 lifts the cells by 246, 161, 113, 81 and 62 from -128. A result of 127 +
    // 15 means -15, which is 113 above the start.
    EXPECT_EQ(changed(), (Cells{{57, 118}, {58, 33}, {59, 127 + 15}, {60, 127 + 47}, {61, 127 + 66}}));
}

TEST_F(Lark250Visit, TheFirstGroupIsCheckedAtTheTeleEndUntilEnter) {
    run(keys(
        "6", enter, enter, "1", [this] { EXPECT_TRUE(camera.zone == 5 && camera.shutter_open); }, space, space, space,
        enter, esc));
    EXPECT_EQ(commands(), "15, 16, +1000, 12, 13, 14, +1000, 15, 16, +1000, 12, 13, 14, +1000, 15, 12, 13, 14, 08");
}

TEST_F(Lark250Visit, AfAdjustmentConvergesAndTheInspectionThenPasses) {
    run(keys(
        "4", enter, enter, [this] { EXPECT_EQ(visit.row(7, 48).substr(0, 22), " 35 STEP(S)    NO GOOD"); }, "2", enter,
        enter, enter, "1", enter,
        [this] { EXPECT_EQ(visit.row(7, 63).substr(0, 4) + visit.row(9, 63).substr(0, 4), "GOODGOOD"); }, "1"));
    EXPECT_EQ(changed(), (Cells{{3, 32}, {4, 5}, {5, 0}, {6, 0xFF}, {14, 0x41}, {36, 0xA0}, {45, 0xA8}}));
    EXPECT_TRUE(at_menu());
}

TEST_F(Lark250Visit, AfAdjustmentFailsAfterFiveNearSeriesOrBeyondTenSteps) {
    visit.instruments_follow = false;
    run(keys("5", enter, enter, esc));
    EXPECT_EQ(count_of({0x23}), 25);

    visit.instruments_follow = true;
    camera.middle_af_code = 85;
    run(af_adjustment());
    // 0x8A is minus ten in sign and magnitude, the lowest step, and the failed adjustment leaves
    // it in the cell.
    EXPECT_EQ(camera.eeprom[4], 0x8A);
    EXPECT_EQ(camera.eeprom[14], 0xFF);
    EXPECT_TRUE(visit.saw("AF BOARD MAY BE NO GOOD.") && at_menu());
}

TEST_F(Lark250Visit, AeAdjustmentConvergesAtAllFourLevels) {
    run(keys(ae_levels(), enter, space, [this] { EXPECT_EQ(visit.row(15, 60), " 9.00"); }, enter, enter, enter, "1"));
    EXPECT_EQ(changed(), (Cells{{10, 5}, {11, 132}, {37, 26}, {38, 42}}));
    // The light settles for a second, but for ten at LV6. Each of the steps at LV12 takes a tenth.
    EXPECT_TRUE(
        commands().starts_with("15, +1050, 25, 11, +1050, 11, +100, 11, +100, 11, +100, 11, +100, 11, +100, 11, "
                               "+1150, 22, 11, +10050, 11, +100, 11, "));
    EXPECT_NE(frames().find("11, 09 53, 09 52, 01 54 01"), std::string::npos);
    EXPECT_EQ(camera.releases, 1);
}

TEST_F(Lark250Visit, AFailedAeLevelRestoresItsFourCells) {
    camera.lvstp2_gain = 2;  // the reading steps over its target
    run(ae_adjustment());
    // The 11 is decimal, so the frame counted is 0A 0B. The target is never met, and the loop has
    // to end by its own bound.
    EXPECT_EQ(count_of({0x0A, 11}), 1 + 512);
    EXPECT_EQ(changed(), Cells{});
    EXPECT_TRUE(visit.saw("PLEASE CHECK LIGHT VALUE.") && at_menu());
}

TEST_F(Lark250Visit, TheDebugRowsOfALongAeLoopStayOnTheScreen) {
    camera.lvstp2_gain = 2;
    run(keys("22", repeated(400, keys(enter))), {"/d"});
    EXPECT_TRUE(visit.row(20).starts_with("  cnt = 19")) << visit.picture();
    EXPECT_EQ(visit.row(22), " hit enter key");
}

TEST_F(Lark250Visit, AMatchOnTheThirdAeMeasurementDoesNotCount) {
    visit.instruments_follow = false;
    visit.bench.on_write = [this](auto...) { camera.light_value = count_of({0x11}) < 2 ? 12 : 15; };
    run(keys("22", enter, enter, esc));
    EXPECT_EQ(camera.ram[0x4E], 26);
    EXPECT_EQ(commands(), "15, +1050, 25, 11, 25, 11, 25, 11, 14, 08");
}

TEST_F(Lark250Visit, TheDelayCodesComeFromTheFpcAfterANewHello) {
    // Each code runs from 10 to 50: 0950 fails in its first half, 1051 in its second, and 66770 is
    // 65536 + 1234. For 1234 the first code gives 27 + (25 * 2 + 6) / 8 = 34, or 0x22, in cell 17,
    // and the second gives 102, or 0x66, in cell 16.
    run(keys("32", enter, "0950", enter, "1051", enter, "66770", enter, enter, "1234", enter));
    EXPECT_EQ(frames(), "02 36 A5, 08, 02 10 66, 02 11 22, 08");
    EXPECT_EQ(camera.ram[0x80 + 54], 0xA5);

    camera.cut_at_byte = camera.bytes_moved + 3;  // the end command before the new hello
    run(keys("211", enter, "9999", enter));
    EXPECT_EQ(changed(), (Cells{{54, 0}}));
    EXPECT_TRUE(at_menu() && !visit.saw("COMMUNICATION ERROR"));
}

TEST_F(Lark250Visit, TheDelayValuesRiseBy25ForEvery8Codes) {
    // The codes close in from both ends, from 10 with 50 to 30 with 30, so 21 runs cover all
    // values from 10 to 50.
    for (int first = 10, second = 50; first <= second; ++first, --second) {
        run(keys("31", enter, std::to_string(100 * first + second), enter));
        EXPECT_EQ(camera.eeprom[17], 27 + (25 * (first - 10) + 6) / 8) << first;
        EXPECT_EQ(camera.eeprom[16], 27 + (25 * (second - 10) + 6) / 8) << second;
    }
}

TEST_F(Lark250Visit, TheChecksDriveTheCamera) {
    run(keys("B", enter, repeated(6, keys(enter)), esc, "C", enter, "31", enter, "2", esc));
    EXPECT_EQ(commands(), "15, 16, 16, 16, 16, 14, +1000, 15, 08, 15, 12, 13, 18, +1000, 08");
    EXPECT_TRUE(frames().ends_with("01 54 01, 01 6D 02, 01 5E 30, 18, +1000, 08"));
}

TEST_F(Lark250Visit, TheMonitorsShowWhatTheCameraMeasures) {
    camera.light_value = 15;
    run(keys(
        "9", enter, watch{1s}, [this] { EXPECT_EQ(visit.row(10, 40), "15.00"); }, "x", "A", enter, watch{1s},
        [this] { EXPECT_EQ(visit.row(10, 50), "   15"); }, "x"));
}

// The prompt is the one that the script leads to.
template <class Bench>
void expect_wiped(const Script& to_prompt) {
    Bench bench;
    std::string before;
    // The script itself takes the picture, once the prompt is up. The long line is meant to run
    // over its field, and whatever it covered must come back.
    bench.run(keys(to_prompt, [&] { before = bench.visit.picture(); }, std::string(255, '7'), enter));
    EXPECT_EQ(bench.visit.picture(), before);
}

TEST(LinePrompts, AreAsTheyWereAfterARefusedLineOfAnyLength) {
    expect_wiped<Lark250>(keys("8", enter));
    expect_wiped<Lark250>(keys("31", enter));
    expect_wiped<Lark450>(keys("8", enter, "5", enter));
    expect_wiped<Lark450>(keys("6", enter, enter, enter));
}

TEST(Lark250Values, KeepToTheirStoredForms) {
    for (const auto& [value, stored] : Cells{{0, 0}, {127, 127}, {-1, 128}, {-128, 255}}) {
        EXPECT_EQ(offset_sign(value), stored);
        EXPECT_EQ(from_offset_sign(stored), value);
    }
    EXPECT_FALSE(offset_sign(128) || offset_sign(-129));

    // Here bit 7 is the sign: 0x81 is -1, and 0x80 is a minus zero that counts as 0 and steps up
    // to 1.
    EXPECT_EQ(step_sign_magnitude_up(0x81), 0);
    EXPECT_EQ(step_sign_magnitude_up(0x80), 1);
    EXPECT_EQ(step_sign_magnitude_down(0), 0x81);
    EXPECT_FALSE(step_sign_magnitude_up(0x0A) || step_sign_magnitude_down(0x8A));

    EXPECT_EQ(common::parse_signed_digits("-32768"), -32768);
    for (const char* text : {"32768", "+", "", "1 ", "--1"}) EXPECT_FALSE(common::parse_signed_digits(text)) << text;
}

}  // namespace

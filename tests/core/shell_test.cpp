// Start-up, menu, hard copies and the EEPROM items, in the Lark 300 program.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/models/bench.h"

namespace {

using namespace test;

constexpr int highlight = 13;

TEST(Menu, StartsWithItsTitleAndEndsOnEsc) {
    Lark300 bench;
    const auto started = bench.visit.clock.now();
    // A function in the script runs when the program comes to wait for its next key, so these
    // checks see the finished menu. Start-up must have taken four seconds by then, to the tenth.
    bench.run(keys(
        [&] {
            EXPECT_EQ((bench.visit.clock.now() - started) / 100ms, 40);
            EXPECT_EQ(bench.visit.row(4), "1. AE ACCURACY INSPECTION.              9. READING OUT THE CPU VERSION.");
            EXPECT_EQ(bench.visit.row(21, 49), "COMMUNICATE BY VELTA I/F BOARD.");
            EXPECT_FALSE(bench.visit.machine.screen.cursor_shown());
        },
        esc));
    EXPECT_TRUE(bench.visit.saw("WAIT FOR SOME SECONDS."));
    ASSERT_TRUE(bench.visit.exit);
    EXPECT_EQ(bench.visit.exit->code, 0);
    EXPECT_TRUE(bench.visit.machine.screen.cursor_shown());
    EXPECT_EQ(bench.frames(), "");
}

TEST(Menu, MovesItsHighlight) {
    // Items stand two rows apart from row 4, eight to a column, so item n of the left column is on
    // row 2n + 2. Up from the first item wraps to the last, at column 41, row 18. Coming back from
    // item 7 leaves the highlight there, on row 16, and Up moves it to 14.
    const struct {
        Script typed;
        int column, row;
    } cases[] = {
        {keys(up), 41, 18},          {keys(up, down), 1, 4}, {keys(down, down, down, right), 41, 10},
        {keys(left, ">"), 1, 4},     {keys("p_^0z"), 1, 6},  {keys("f"), 41, 16},
        {keys("7", esc, up), 1, 14},
    };
    for (const auto& [typed, column, row] : cases) {
        Lark300 bench;
        bench.run(typed);
        EXPECT_EQ(bench.visit.colour(column, row), highlight) << column << ", " << row;
    }
}

TEST(Switches, ChooseDebugMonochromeAndThePrinterPort) {
    Lark300 bench;
    // The switches work in either order and the stray "x" is passed over. Without colour the first
    // item shows as 15 instead of the highlight.
    bench.run({}, {"/P", "/e", "x", "/l", "/d"});
    EXPECT_TRUE(bench.visit.saw("G_ret =         3201560"));
    EXPECT_TRUE(bench.visit.shows("ENTERED DEBUG MODE"));
    EXPECT_TRUE(bench.visit.shows("COMMUNICATE BY PARALLEL TERMINAL."));
    EXPECT_EQ(bench.visit.colour(1, 4), 15);
    EXPECT_EQ(bench.visit.machine.screen.plane().height(), 400);
}

TEST(HardCopy, WritesTheScreenInShiftJisAndTheWaitGoesOn) {
    Lark300 bench;
    bench.language = core::Language::japanese;
    // The directory makes the second copy fail. The wait for a key must survive that, and the
    // third copy goes to number 3.
    std::filesystem::create_directory("HC_00002.txt");
    bench.run(keys(ctrl_o, "7", ctrl_o, ctrl_o, esc));
    const std::string menu = file_bytes("HC_00001.txt");
    // 25 rows of 80 columns, each with CR and LF. A two-byte character fills two columns, so the
    // rows keep their length and row 4 starts at 3 * 82.
    EXPECT_EQ(menu.size(), 25U * 82);
    EXPECT_EQ(menu.substr(3 * 82, 7), "1. \x82\x60\x82\x64");
    EXPECT_EQ(menu.substr(80, 2), "\r\n");
    EXPECT_NE(file_bytes("HC_00003.txt").find("T40627"), std::string::npos);
}

TEST(CpuVersion, ShowsControlBytesHarmlessly) {
    // The length is given because the version contains a null byte, which would otherwise end it
    // after two characters. Control bytes appear as dots, and debug mode adds the hexadecimal
    // values.
    Lark300 bench(std::string_view("0\033\0\nZ", 5));
    bench.run(keys("9", Lark300::connect(), enter), {"/d"});
    EXPECT_EQ(bench.visit.row(7), " CPU VERSION =====>  [ 0...Z ] VERSION.");
    EXPECT_EQ(bench.visit.row(9), " [ 30 ] [ 1b ] [ 0 ] [ a ] [ 5a ]");
}

TEST(EepromRead, ShowsThePageAskedForOnEitherCable) {
    for (const Switches& switches : {Switches{}, Switches{"/p"}}) {
        Lark300 bench;
        bench.camera.eeprom[128] = 200;
        bench.camera.eeprom[191] = 7;
        // Pages hold 64 bytes and count from 1, so page 3 runs from 2 * 64 = 128 to 191.
        bench.run(keys(
                      "7", Lark300::connect(), "90", enter, "3",
                      [&] {
                          EXPECT_EQ(bench.visit.row(4).substr(0, 14), "128[80H]   200");
                          EXPECT_EQ(bench.visit.row(19, 61), "191[BFH]     7");
                          EXPECT_EQ(bench.visit.row(20, 60), "CURRENT PAGE =   3.");
                      },
                      esc),
                  switches);
        // Five frames for the entry, one read for each byte of two pages, and the 08 that leaves
        // the mode. The last read, at index 132, asks for 00BF, which is 191.
        EXPECT_EQ(bench.camera.frames.size(), 5U + 2 * 64 + 1);
        EXPECT_EQ(bench.frames(5 + 127), "0A 00 BF, 08");
        EXPECT_TRUE(bench.visit.saw("[ EVACUATE INSPECTION MODE.]"));
        EXPECT_FALSE(bench.camera.in_inspection_mode);
    }
}

TEST(EepromRewrite, WritesOnlyWhatIsTypedWithinTheLimits) {
    Lark300 bench;
    bench.camera.eeprom[300] = 9;
    // Address 512 and value 256 are over the limits of 511 and 255 and cause no frame; the x is
    // ignored. After a write, 3 is no valid choice and 1 asks for another address. Esc at the
    // value of 511 leaves with that byte read but not written.
    bench.run(keys(
        "8", Lark300::connect(), "512", enter, "0300", enter, "256", enter, "7x9", backspace, "7", enter,
        [&] { EXPECT_EQ(bench.visit.row(5), "300  [12CH]                      9              77"); }, "31", "511",
        enter, esc));
    // 012C is address 300 and 004D the value 77, sent as a word.
    EXPECT_EQ(bench.frames(5), "0A 01 2C, 02 01 2C 00 4D, 0A 01 FF, 08");
}

TEST(EepromRewrite, TheNinthEntryStartsAClearedScreen) {
    Lark300 bench;
    // Each round types an address, a value and the 1 that goes on. The ninth address appears on
    // row 5, where the first one stood, and nothing of the earlier rows may remain below it.
    bench.run(keys("8", Lark300::connect(), repeated(8, keys("1", enter, "2", enter, "1")), "3", enter));
    EXPECT_EQ(bench.visit.row(5).substr(0, 10), "003  [03H]");
    EXPECT_EQ(bench.visit.row(7), "");
}

}  // namespace

// Routines of the core that are called directly: the number inputs, the charts, and those that no menu reaches.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/chart.h"
#include "core/console.h"
#include "core/eeprom_rewrite.h"
#include "core/hard_copy.h"
#include "core/inspection_mode.h"
#include "core/link_lines.h"
#include "core/number_input.h"
#include "tests/models/bench.h"

namespace {

using namespace core;
using namespace test;

// The routine runs while the Lark 300 program waits at its menu, so everything is set up as usual.
class CoreRoutine : public testing::Test {
protected:
    // The first run brings the program to its menu and leaves it there; the routine then plays as
    // a program of its own on the same machine, returning 0. The assertion leaves only this
    // helper, so a test goes on after it fails.
    void run(const std::function<void()>& routine, const Script& script = {}) {
        bench.run({});
        bench.visit.play([&] { return clear_screen(), routine(), 0; }, script);
        ASSERT_TRUE(bench.visit.exit) << "the routine is still waiting for a key";
    }
    std::uint8_t pixel(int x, int y) const { return bench.visit.machine.screen.plane().at({x, y}); }
    Lark300 bench;
};

// Filling the length ends the input without Enter: "0042" gives 42, and the sign counts, so
// "-9999" fills five places. An unsigned input takes a bare Enter as 0, a signed one refuses it,
// also after a lone minus. The space variant refuses Esc and is left with a space instead.
TEST_F(CoreRoutine, NumberInputsTakeOnlyWhatBelongsToANumber) {
    const struct {
        std::optional<TypedNumber> (*input)(int);
        int length;
        Script typed;
        std::optional<double> value;
        int refusals;
    } cases[] = {
        {input_unsigned, 4, keys("12", backspace, "3", enter), 13, 0},
        {input_unsigned, 4, keys(backspace, "-0042"), 42, 2},
        {input_unsigned, 1, keys(enter), 0, 0},
        {input_unsigned, 4, keys("12", esc), std::nullopt, 0},
        {input_unsigned_space, 4, keys("1", esc, space), std::nullopt, 1},
        {input_signed, 5, keys(enter, "-", enter, "12-0", enter), -120, 3},
        {input_signed, 5, keys("-", backspace, "+5", enter), 5, 0},
        {input_signed, 5, keys("-9999"), -9999, 0},
    };
    for (const auto& example : cases) {
        // The bench is shared by all cases, so tones of an earlier one would be counted as
        // refusals here. Each refused key sounds at 2750.
        bench.visit.technician.tones.clear();
        std::optional<TypedNumber> typed;
        run([&] { typed = example.input(example.length); }, example.typed);
        EXPECT_EQ(typed ? std::optional(typed->value) : std::nullopt, example.value);
        EXPECT_EQ(std::ranges::count(bench.visit.technician.tones, 2750), example.refusals);
    }
}

TEST_F(CoreRoutine, ChoiceKeysRunOnFromNineToTheLetters) {
    // The colon and the @ lie between 9 and A in the character code but are no choices. D is past
    // the limit, Esc is refused here, and b comes back as a capital.
    run([] { EXPECT_EQ(wait_choice_key('C'), 'B'); }, keys("0:@dD", esc, "b"));
    run([] { EXPECT_EQ(wait_choice_key_or_esc('2'), 27); }, keys("3A", esc));
}

TEST_F(CoreRoutine, TheBackgroundRoleBlanksOneColumnMoreAndTheProgressMarkWraps) {
    run([] {
        print_at(1, 1, white, "abcdefg");
        // Three characters blank the four columns 2 to 5, so b to e vanish and f stays. The two
        // marks are on row 2; at column 78 the mark returns to 0 and row 3 ends up empty.
        print_at(2, 1, background, "xyz");
        EXPECT_EQ(advance_progress_mark(advance_progress_mark(0, 2), 2), 2);
        EXPECT_EQ(advance_progress_mark(78, 3), 0);
    });
    EXPECT_EQ(bench.visit.row(1) + bench.visit.row(2) + bench.visit.row(3), "a    fg**");
}

TEST_F(CoreRoutine, APostHelloStepCanStartTheEntryOverAndFixedValuesGoOutAsWords) {
    // Static, so that the lambdas can use it without capturing anything; it therefore has to be
    // set back for each run of the test.
    static int steps;
    steps = 0;
    run(
        [] {
            const auto once_more = [] { return ++steps == 1 ? AfterHello::start_over : AfterHello::go_on; };
            EXPECT_EQ(enter_inspection_mode({.confirm = confirm_tool_setup, .post_hello_step = once_more}), done);
            EXPECT_EQ(confirm_fixed_values(), ' ');
            write_fixed_values();
        },
        keys(Lark300::connect(), Lark300::connect(), enter, space));
    // The first answer starts the entry over, which is why the script connects twice. The last
    // frame is the command 02, the address 0092 and the word 869F, high byte first.
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(bench.frames().starts_with("02 00 12 0F A0, "));
    EXPECT_EQ(bench.frames(15), "02 00 92 86 9F");
    EXPECT_EQ(bench.camera.frames.size(), 16U);
}

TEST_F(CoreRoutine, AHardCopySaysWhetherItWasWritten) {
    // A directory of that name makes the first file impossible to write. The failed copy still
    // uses up its number, so the second succeeds under the next one.
    std::filesystem::create_directory("HC_00001.txt");
    run([] {
        EXPECT_EQ(hard_copy_screen(), HardCopy::failed);
        EXPECT_EQ(hard_copy_screen(), HardCopy::written);
    });
}

TEST(Calibration, SaturatesOnAFastMachine) { EXPECT_EQ(timeout_polls(59'900'000), INT32_MAX); }

TEST_F(CoreRoutine, ChartsMapTheWorldOntoTheViewFrame) {
    run([] {
        // Before a world window is set, each coordinate maps to 0.
        EXPECT_EQ(world_to_screen(5, Axis::x), 0);
        set_world_window(0, 0, 639, 479);
        EXPECT_EQ(world_to_screen(100.4, Axis::x), 100);
        EXPECT_EQ(world_to_screen(100.6, Axis::y), 101);

        // Ten units across 200 by 100 pixels make 20 pixels a unit in x and 10 in y. The line
        // starts at 100 + 5 * 20 = 200 and is clipped at the frame, leaving pixel 301 black. The
        // circle's radius follows the x scale: its top is at 100 - 20 = 80, where the y scale
        // would give 90. The bar covers 260 to 280 by 60 to 70.
        set_world_window(0, 0, 10, 10);
        set_view_frame(100, 50, 300, 150);
        draw_line_world(5, 5, 1e9, 5, 4);
        draw_circle_world(2, 5, 1, 2);
        set_fill_style(FillPattern::solid, 6);
        draw_bar_world(8, 1, 9, 2);
    });
    EXPECT_EQ(pixel(100, 50), 15);
    EXPECT_EQ(pixel(300, 150), 15);
    EXPECT_EQ(pixel(200, 100), 4);
    EXPECT_EQ(pixel(301, 100), 0);
    EXPECT_EQ(pixel(140, 80), 2);
    EXPECT_EQ(pixel(270, 65), 6);
}

TEST_F(CoreRoutine, ChartTextIsCutAndGoesOnLineByLine) {
    run([] {
        platform::Point place{16, 0};
        // The text is cut to 139 characters, and from x = 16 only (640 - 16) / 8 = 78 of them fit
        // on the row. The call moves place down one line but keeps its x, so the next text starts
        // below.
        EXPECT_EQ(graph_printf(place, "%0200d", 1), 139);
        EXPECT_EQ(graph_printf(place, "n=%d", 7), 3);
    });
    EXPECT_EQ(bench.visit.row(1), "  " + std::string(78, '0'));
    EXPECT_EQ(bench.visit.row(2), "  n=7");
}

TEST_F(CoreRoutine, ABackwardWorldWindowEndsTheProgram) {
    run([] { set_world_window(5, 0, 1, 10); });
    // A window whose right edge is left of its left edge is not swapped; the program exits with
    // code 1 and names both edges.
    EXPECT_EQ(bench.visit.exit.value().code, 1);
    EXPECT_EQ(bench.visit.exit.value().message, "Bad x 5.000000 1.000000 \n");
}

}  // namespace

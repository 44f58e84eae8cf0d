// Routines that no menu item runs, called while a program waits in inspection mode.
#include <gtest/gtest.h>

#include "models/common/lens_back_screens.h"
#include "models/lark250/commands.h"
#include "models/lark300/af_tables.h"
#include "models/lark300/camera_commands.h"
#include "models/lark450/ae_steps.h"
#include "models/lark450/commands.h"
#include "models/lark70/commands.h"
#include "tests/models/bench.h"

namespace {

using namespace test;

template <class Bench>
std::string frames_of(const char* rewrite_item, const std::function<void()>& routine) {
    // The count is noted once the item has connected, so the hello is left out of the result. The
    // routine is the last step of the script, and the expected texts accordingly end without the
    // end command.
    Bench bench;
    std::size_t before = 0;
    bench.run(keys(rewrite_item, Bench::connect(), [&] { before = bench.camera.frames.size(); }, routine));
    return bench.frames(before);
}

TEST(UnreachedCommands, SendTheirBytes) {
    using namespace lark300;
    using namespace lark250;
    using namespace lark450;
    using namespace lark70;
    // The comma operator runs the calls from left to right, so the two writes ahead of 15 come
    // from cmd_15.
    EXPECT_EQ(
        frames_of<Lark300>(
            "8", [] { cmd_15(), cmd_24(), cmd_25(), cmd_9e(), cmd_aa(), cmd_ab(), cmd_ac(), cmd_ad(), cmd_ae(); }),
        "01 00 91 00 04, 01 00 90 00 00, 15, 24, 25, 9E, AA, +1000, AB, +1000, AC, +1000, AD, +1000, AE");
    EXPECT_EQ(frames_of<Lark250>("8",
                                 [] {
                                     // The zoom adds no frame here: the expected text ends with
                                     // 31.
                                     lark250_cmd_20(), lark250_cmd_21(), lark250_cmd_24(), lark250_cmd_31(),
                                         lark250_zoom_to_zone(6);
                                 }),
              "20, 21, 24, 31");
    // The bulb's 7 and 2 go to D2 and D0, as do the 8 and 3 of the release, whose 96 appears in no
    // frame.
    EXPECT_EQ(
        frames_of<Lark450>(
            "8", [] { lark450_cmd_10(), lark450_bulb_open(7, 2, true), lark450_release_shutter(96, 8, 3, true); }),
        "10, 09 E8, 01 D2 07, 01 D0 02, C9, 01 D2 08, 01 D0 03, C8");
    EXPECT_EQ(frames_of<Lark70>("A", [] { lark70_cmd_a4(), lark70_cmd_a5(), lark70_cmd_a7(); }),
              "A4, +1000, A5, +1000, A7");
}

TEST(Lark300AfWords, KeepTheirSignInTheFirstFrame) {
    lark300::AfConstants constants{};
    // In 32 bits -2 is FFFFFFFE. Its low byte FE goes to word 4AH, and the bits above it, cut to
    // 16, give FFFF in word 49H.
    constants.extra = -2;
    EXPECT_TRUE(frames_of<Lark300>("8", [&] {
                    lark300::af_write_eeprom(constants);
                }).starts_with("02 00 49 FF FF, 02 00 4A 00 FE"));
}

TEST(UnreachedScreens, WaitForTheirKeys) {
    Lark450 bench;
    bench.run({});
    // The esc ends the third check. The collimator prompt then passes over the x and returns at
    // the space.
    bench.visit.play(
        [] {
            EXPECT_EQ(lark450::check_brightness_range(1, 12), core::done);
            EXPECT_EQ(lark450::check_brightness_range(3, 0), core::done);
            EXPECT_EQ(lark450::check_brightness_range(2, 14), core::escaped);
            EXPECT_EQ(common::show_collimator_prompt(), ' ');
            common::prompt_collimator_value();
            return 0;
        },
        keys(enter, esc, "x", space));
    EXPECT_TRUE(bench.visit.saw("DETECT SENSE ABNORMAL BRIGHTNESS.") &&
                bench.visit.saw("READ VALUE ON THE COLLIMATOR."));
    EXPECT_EQ(bench.visit.row(21, 63), "[");
}

}  // namespace

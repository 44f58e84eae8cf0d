// The main menu, the connection, the executor's tries and pauses, and every way in which a connection ends.
#include <cstdio>
#include <set>

#include "dlcheck/waits.h"
#include "tests/dlcheck/fixture.h"

namespace test::dl {
namespace {

// Both helpers put a hook into the running bench, and each hook keeps its own state from one call
// to the next. They are called from the tests in two ways: drop_second_frame yields a step that
// takes effect when the script reaches it, while time_screens_with takes effect at once and so has
// to come before run.
class DlConnection : public Fixture {
protected:
    // That many times, the camera takes one frame and is unplugged while the PC asks for the next byte.
    Step drop_second_frame(int count) {
        // The inner captures are made when the step runs, so `taken` counts the frames received up
        // to that point of the script and not up to its building.
        return [=, this] {
            visit.bench.on_write = [this, taken = camera.frames.size(), left = count](int, int value) mutable {
                if (value == 0xFF) {
                    // The driver leaves the line at 0xFF after a failed byte too, so the camera is
                    // back before the next try begins.
                    camera.plugged = true;
                } else if (camera.frames.size() > taken && left-- > 0) {
                    // The test of `left` comes last in the condition, so a drop is used up only
                    // after a new frame has been taken. Moving `taken` on makes the next drop wait
                    // for one more frame.
                    camera.plugged = false;
                    taken = camera.frames.size();
                }
            };
        };
    }

    // For how long each screen with that text has stood, in all.
    void time_screens_with(const std::string& text, Duration& total) {
        // The hook set before is kept in `follow` and called at the end, so its work goes on. The
        // total is held by reference and must outlive the run.
        visit.machine.onlooker = [=, this, &total, follow = visit.machine.onlooker, last = Duration{},
                                  shown = false](const platform::Screen& screen) mutable {
            // Time is added when the next screen arrives, for the screen before it. A screen that
            // still stands when the run ends is therefore not counted.
            if (shown) total += visit.clock.now() - last;
            last = visit.clock.now();
            shown = visit.shows(text);
            follow(screen);
        };
    }
};

TEST_F(DlConnection, TheMenuSendsNothingForWhatIsNoCameraItem) {
    // 65537 is 1 in its low 16 bits, so a number cut to that width would open item 1. The 14 with
    // blanks around it is taken, and ends the program.
    run(keys(reads(1, 19, "Velta  DL  Lark  28.80/Lark reach 410", cyan), choose(0), choose(15), choose(-1), enter,
             choose(65537), "1.5", enter, "one", enter, at_main_menu(), choose(13), at_main_menu(), " 14 ", enter));
    EXPECT_EQ(visit.exit.value().code, 0);
    EXPECT_EQ(camera.bytes_moved, 0);
    EXPECT_FALSE(visit.saw("Close battery"));
}

TEST_F(DlConnection, ConnectsOnceAndEndsWithoutTheLeaveFrame) {
    std::vector<std::pair<int, int>> writes;
    visit.bench.on_write = [&](int port, int value) { writes.emplace_back(port, value); };
    run(keys(connect(), choose(3), choose(3), choose(14)));
    // connect() has already told the connection's own frames. An empty text here means that the
    // second visit to item 3 sent nothing, and the exit neither.
    EXPECT_EQ(new_frames(), "");
    // With fewer than three writes this fills up with zeros, and the comparison fails instead of
    // reading past the end.
    writes.resize(3);
    EXPECT_EQ(writes, (decltype(writes){{0x303, 0x83}, {0x302, 0x00}, {0x300, 0x01}}));
}

TEST_F(DlConnection, QuitGoesOutThreeTimesAndTheNextItemReadsTheDataFileAgain) {
    const auto change_pair_4 = [] {
        std::string text = file_bytes("DL2880.DAT");
        // If the file no longer held "36,100", find would give npos and replace would throw.
        put_file("DL2880.DAT", text.replace(text.find("36,100"), 6, "300,7"));
    };
    // The new first number, 300, goes out as one byte: 300 - 256 = 44. The changed pair is no
    // longer spelled F4, which stands for 36 and 100.
    run(keys(connect(), change_pair_4, choose(13), sent(times(3, "00D=0 leave ")), choose(3),
             sent(version_frames + "1E0:=44 1DE:=7 run 1FC:=0 ")));
    EXPECT_TRUE(visit.saw(std::string(80, ' ') + "Quit from inspection mode."));
    EXPECT_FALSE(visit.saw("Communication error"));
}

TEST_F(DlConnection, AQuitThatIsNotAnsweredIsAnError) {
    // A cell write is three bytes and the leave frame one, so the camera falls silent after the
    // first of the three rounds.
    run(keys(connect(), [&] { camera.cut_at_byte = camera.bytes_moved + 4; }, choose(13), sent("00D=0 leave ")));
    EXPECT_TRUE(visit.saw(" NUMC,NUMC1 =  1  4                     E    =  6 "));
}

TEST_F(DlConnection, ALidThatIsClosedAlreadyFindsNoCameraAndTheNextTryDoes) {
    Duration shown{};
    time_screens_with("Can not be communicated with camera.", shown);
    run(keys([&] { camera.set_lid_open(false); }, choose(3), at_main_menu(), sent(""), connect()));
    EXPECT_EQ(shown, 7000 * platform::counting_pass_time);
}

TEST_F(DlConnection, OnlyEscEndsTheWaitForTheLid) {
    visit.instruments_follow = false;
    // The look 10 ms after the x shows that the request still stands, so it is Esc that ends it.
    run(keys(choose(3), once_shown{"Close battery"}, "x", watch{10ms}, shows("Close battery"), esc, at_main_menu()));
    EXPECT_TRUE(visit.saw("Can not be communicated with camera."));
}

TEST_F(DlConnection, AFaultyDataFileStopsTheConnectionUntilItIsMended) {
    const std::string good = file_bytes("DL2880.DAT");
    std::remove("DL2880.DAT");
    // Both faults are told only after the version frames have gone out, so the file is read after
    // them, and anew for each connection. The second file also shows that a name in small letters
    // is found.
    run(keys(
        choose(3), reads(24, 1, "DL2880.DAT is missing", red), sent(version_frames), enter, at_main_menu(),
        [] { put_file("dl2880.dat", "1,2,3"); }, choose(3), reads(24, 1, "DL2880.DAT is too short", red),
        sent(version_frames), enter, [&] { put_file("dl2880.dat", good); }, connect()));
}

TEST_F(DlConnection, AListIsTriedAgainFromItsFirstFrame) {
    // Two drops cost two tries, each after its first frame; the third sends that frame once more
    // and goes on to F16.
    run(keys(connect(), choose(12), drop_second_frame(2), choose(16), sent("04C:=14 04C:=14 04C:=14 F16 "),
             shows("Zooming operation")));
}

TEST_F(DlConnection, TheThirdFailureRestarts) {
    // One drop more than in the test above uses up the last try. The closing connect() expects the
    // whole opening exchange, so the restart has forgotten the connection.
    run(keys(connect(), choose(12), drop_second_frame(3), choose(16), sent(times(3, "04C:=14 ")), at_main_menu(),
             connect()));
    EXPECT_TRUE(visit.saw(" NUMC,NUMC1 =  2  4                     E    =  6 "));
    EXPECT_TRUE(visit.saw("Communication error is occured."));
}

// Before the first frame of the LEDs, and of an AE measurement: no frame is tried while the lines are not quiet.
TEST_F(DlConnection, AnOpenLidIsWaitedForThirtySeconds) {
    Duration waited{};
    time_screens_with("Enter-key. 1", waited);
    const auto open_lid = [&] { camera.set_lid_open(true); };
    const auto gave_up_outside_a_list = [&] {
        EXPECT_TRUE(visit.saw(" NUMC,NUMC1 =  0  0                     E    =  4 "));
        // The same line is expected after both waits, so the screens of the first must go or they
        // would satisfy the second look.
        visit.technician.screens.clear();
    };
    run(keys(choose(7), open_lid, choose(1), at_main_menu(), gave_up_outside_a_list, choose(2), choose(2),
             once_shown{"Set the brightness to LV9"}, open_lid, enter, at_main_menu(), gave_up_outside_a_list));
    EXPECT_EQ(waited / 1s, 30);
}

TEST_F(DlConnection, ALidOpenedBeforeAReplyIsWaitedForThirtySecondsToo) {
    // The version frames send 3 + 3 + 1 bytes and the two that ask for 1E4, which makes 9; the
    // tenth would be the reply.
    constexpr int bytes_before_the_cpu_version = 9;
    Duration waited{};
    time_screens_with("\n  Wait a second, please.", waited);
    visit.bench.on_write = [&](int, int value) {
        if (value == 0xFF && camera.bytes_moved == bytes_before_the_cpu_version) camera.set_lid_open(true);
    };
    run(keys(choose(3), at_main_menu()));
    EXPECT_EQ(waited / 1s, 30);
    EXPECT_TRUE(visit.saw(" NUMC,NUMC1 =  1  1                     E    =  8 "));
}

// The gap between the connection's first two frames.
TEST(DlPauses, FollowTheMainMenuItemAndTheBuild) {
    // Each row is the item, the build and the expected passes. Item 2 stands twice because its gap
    // differs between the builds: 150 passes in one, 350 in the other.
    const std::tuple<int, int, int> cases[] = {{1, 150, 200}, {2, 150, 150}, {2, 350, 350},  {3, 150, 0}, {5, 150, 100},
                                               {7, 150, 100}, {9, 150, 0},   {11, 350, 100}, {12, 150, 0}};
    for (const auto& [item, build, passes] : cases) {
        Bench bench;
        Duration first_ended{}, second_began{};
        bench.visit.bench.on_write = [&](int, int value) {
            // Three bytes are the whole first frame, 1E0:=0. While the count stands at 3, the 0xFF
            // ends that frame and the other writes belong to the first byte of the second.
            if (bench.camera.bytes_moved == 3) (value == 0xFF ? first_ended : second_began) = bench.visit.clock.now();
        };
        bench.run(choose(item), build);
        EXPECT_EQ((second_began - first_ended) / platform::counting_pass_time, passes) << item;
    }
}

TEST_F(DlConnection, TheWaitsAreCalibratedAcrossTheMinute) {
    using namespace dlcheck;
    visit.play(
        [&] {
            platform::delay(57s);
            calibrate_delay();
            for (const auto& [wait, length] : {std::pair{&wait_2s, 2000ms},
                                               {wait_1s, 1000ms},
                                               {wait_half_s, 500ms},
                                               {wait_quarter_s, 250ms},
                                               {wait_50th_s, 20ms}}) {
                const Duration start = visit.clock.now();
                wait();
                // The waits are compared to the nearest millisecond, so a calibrated loop may be
                // off by less than half of one.
                EXPECT_EQ(std::chrono::round<std::chrono::milliseconds>(visit.clock.now() - start), length);
            }
            return 0;
        },
        {});
}

TEST_F(DlConnection, RestartsAndMenuRoundsLeaveTheStackAsDeepAsBefore) {
    std::set<const void*> depths;
    // The address is that of this step's own frame, so it differs if the program calls it from
    // deeper down. A restart or menu round that nested instead of returning would add a second
    // address to the set.
    const auto sound = [&] { depths.insert(__builtin_frame_address(0)); };
    // The very next byte gets no answer, so each round ends in a restart.
    const auto cut = [&] { camera.cut_at_byte = camera.bytes_moved; };
    run(repeated(
        3, keys(sound, choose(13), sound, choose(3), choose(3), sound, choose(13), sound, choose(7), cut, choose(1))));
    EXPECT_EQ(depths.size(), 1);
}

}  // namespace
}  // namespace test::dl

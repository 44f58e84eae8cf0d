// Cuts the link at byte N of every procedure that writes to a camera. VELTA_CUT_STRIDE=1 tries every N, and
// VELTA_CUT_SHARDS=k with VELTA_CUT_SHARD=0 to k-1 shares those out among k runs.
// A cut can leave an adjustment half done, so a cell may keep any value that the uncut run takes it through.
#include <gtest/gtest.h>

#include <set>

#include "tests/camterm/bench.h"
#include "tests/dlcheck/bench.h"
#include "tests/models/bench.h"
#include "tests/suite/setting.h"
#include "tests/suite/subject.h"

namespace {

using namespace test;
using dl::choose;

// One row of the table below: how to build the camera and program, and the keys that take the
// program through one procedure.
struct Procedure {
    const char* name;
    Subject (*subject)(const Options&);
    Script script;  // from the menu back to it
    Options options{};
    // Cuts are counted from byte 0, so -1 matches none and a failure must be reported wherever the
    // cut falls. With 3, a cut at byte 3 must go unreported.
    int passed_over = -1;  // a byte whose failure is meant to be ignored
};

const Options printer{.switches = {"/p"}};
const Script connect300 = Lark300::connect();
const Script any_key = keys(watch{0s}, "x");

// A script has to end with the menu on the screen, because run_clean checks for it. The name
// becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores.
const Procedure procedures[] = {
    {"Lark300Rewrite", lark300_subject, Lark300::rewrite()},
    {"Lark300RewriteOnThePrinterPort", lark300_subject, Lark300::rewrite(), printer},
    {"Lark300LensBack", lark300_subject, Lark300::lens_back()},
    {"Lark300ShutterDelay", lark300_subject, Lark300::shutter_delay()},
    {"Lark300AeAdjustment", lark300_subject, Lark300::ae_adjustment()},
    {"Lark300AeAdjustmentAbandoned", lark300_subject, keys("225", enter, connect300, enter, esc)},
    {"Lark300AeInspection", lark300_subject, keys("1", connect300, space, esc)},
    {"Lark300AfAdjustment", lark300_subject, Lark300::af_adjustment()},
    {"Lark300Barrel", lark300_subject, keys("C", connect300, enter, esc)},
    {"Lark300Shutter", lark300_subject, keys("D", connect300, "1", enter, "23", esc)},
    {"Lark300Switches", lark300_subject, keys("E", connect300, any_key)},

    {"Lark250Rewrite", lark250_subject, Lark250::rewrite()},
    {"Lark250LensBack", lark250_subject, Lark250::lens_back()},
    {"Lark250FirstGroup", lark250_subject, keys("6", enter, enter, "1", space, enter, esc)},
    {"Lark250ShutterDelay", lark250_subject, Lark250::shutter_delay(), {}, 3},
    {"Lark250AeAdjustment", lark250_subject, Lark250::ae_adjustment()},
    {"Lark250AeInspection", lark250_subject, keys("1", enter, space, esc)},
    {"Lark250AfAdjustment", lark250_subject, Lark250::af_adjustment()},
    {"Lark250Barrel", lark250_subject, keys("B", enter, enter, esc)},
    {"Lark250Shutter", lark250_subject, keys("C", enter, "1", enter, "2", esc)},

    {"Lark450Rewrite", lark450_subject, Lark450::rewrite()},
    {"Lark450LensBack", lark450_subject, keys("6", enter, enter, enter, "0", enter, space, esc)},
    {"Lark450AeAdjustment", lark450_subject, Lark450::ae_adjustment()},
    {"Lark450AeInspection", lark450_subject, keys("2", enter, space, esc)},
    {"Lark450AfAdjustment", lark450_subject, Lark450::af_adjustment()},
    {"Lark450Barrel", lark450_subject, keys("B", enter, enter, esc)},
    {"Lark450Release", lark450_subject, keys("C", enter, "1", enter, "2", esc)},

    {"Lark70Rewrite", lark70_subject, Lark70::rewrite()},
    {"Lark70LensBack", lark70_subject, keys("3", enter, enter, enter, "0", enter, "2", enter, enter, "11", esc)},
    {"Lark70AeInspection", lark70_subject, keys("1", enter, space, esc)},
    {"Lark70AfAdjustment", lark70_subject, Lark70::af_adjustment()},
    {"Lark70AfAdjustmentOnThePrinterPort", lark70_subject, Lark70::af_adjustment(), printer},
    {"Lark70Barrel", lark70_subject, keys("6", enter, enter, esc), printer},
    {"Lark70Shutter", lark70_subject, keys("7", enter, "1", enter, "23", esc)},
    {"Lark70Switches", lark70_subject, keys("8", enter, any_key)},

    {"DlAfChain", dl_subject, dl::af_chain()},
    {"DlAeChain", dl_subject, dl::ae_chain()},
    {"DlOutputs", dl_subject,
     keys(dl::af_item(7, keys(once_shown{"Return the sub-menu"}, "x")),
          dl::ae_item(4, keys(once_shown{"Return to sub-menu"}, "x")))},
    {"DlRewrite", dl_subject, keys(dl::rewrite_word(26, 1000), dl::rewrite_bytes(3, 1, 2))},
    {"DlBatteryAndSwitches", dl_subject,
     keys(choose(4), once_shown{"if hit Enter-key"}, "x", choose(6), choose(1), once_shown{"if hit Enter-key"}, "x")},
    {"DlLcd", dl_subject, keys(choose(5), choose(1), choose(3), enter, choose(4))},
    {"DlLedsAndMotor", dl_subject, keys(choose(7), choose(1), choose(4), choose(9), choose(1), choose(4))},
    {"DlFlash", dl_subject, keys(choose(8), choose(2), choose(4))},
    {"DlShutterAndZoom", dl_subject,
     keys(choose(10), space, enter, choose(11), "w", choose(3), enter, choose(99), choose(12), choose(5), choose(99))},

    {"CamtermRamByte", camterm_subject, camterm_bench::change_ram_byte()},
    {"CamtermEepromPage", camterm_subject, camterm_bench::write_sample_page()},
    {"CamtermScript", camterm_subject, camterm_bench::adjust_light_meter()},
    {"CamtermLinkTest", camterm_subject, keys("t", watch{100ms}, esc)},
};

// What an undisturbed run does, as the yardstick for the cut ones: its length in bytes sets the
// range of cuts, and its frames and cell values are what a cut run may show.
struct CleanRun {
    int bytes = 0;
    std::set<sim::Frame> frames;
    std::vector<std::set<int>> values;  // all that each cell ever held
};

// Plays the procedure with the link whole and looks at the memory after each port write that has
// moved the byte count, so values that are soon overwritten are recorded too.
CleanRun run_clean(const Procedure& procedure) {
    Subject subject = procedure.subject(procedure.options);
    CleanRun run;
    std::vector<int> last;
    const auto note_values = [&] {
        const std::vector<int> cells = subject.memory();
        run.values.resize(cells.size());
        // The first call finds last empty and records the starting values, so a cell that a cut
        // left untouched passes. A cell that goes from 5 to 9 to 7 ends with {5, 7, 9}: a cut may
        // leave 9 there, but not 8.
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (last.empty() || cells[i] != last[i]) run.values[i].insert(cells[i]);
        last = cells;
        run.bytes = subject.camera.bytes_moved;
    };
    note_values();
    auto& on_write = subject.visit.bench.on_write;
    // The capture copies the old handler before the assignment replaces it; capturing on_write by
    // reference would make the handler call itself.
    on_write = [&, usual = on_write](platform::Port port, std::uint8_t value) {
        if (usual) usual(port, value);
        if (subject.camera.bytes_moved != run.bytes) note_values();
    };
    subject.visit.play(subject.program, keys(subject.start, procedure.script));
    // Takes in what changed after the last port write, which the handler cannot see.
    note_values();
    run.frames.insert(subject.camera.frames.begin(), subject.camera.frames.end());
    EXPECT_TRUE(subject.visit.shows(subject.menu)) << subject.visit.picture();
    return run;
}

// Plays the procedure with the camera cut off at the given byte, and checks that the failure is
// reported, that no stray frame follows, that the menu and the connection come back, and that the
// cells hold values from the clean run.
void run_cut(const Procedure& procedure, const CleanRun& clean, int byte) {
    Subject subject = procedure.subject(procedure.options);
    Visit& visit = subject.visit;
    subject.camera.cut_at_byte = byte;

    // Once the program has used up its tries the camera hears again, so whatever it sends after that arrives.
    int guard_of_cut = 0;
    std::optional<std::size_t> first_frame_after;
    visit.bench.on_write = [&, usual = visit.bench.on_write](platform::Port port, std::uint8_t value) {
        // Follows the guard count until the cut byte has passed, then stays at the guard in which
        // the cut fell. If that is 12 and the program has 3 tries, the camera rejoins at the first
        // write that finds the count at 15.
        if (subject.camera.bytes_moved <= byte) guard_of_cut = visit.bench.guards_taken;
        // This asks whether a cut is set, not what its value is, so a cut at byte 0 counts as
        // well.
        if (subject.camera.cut_at_byte && visit.bench.guards_taken >= guard_of_cut + subject.tries) {
            subject.camera.rejoin();
            first_frame_after = subject.camera.frames.size();
        }
        // Passed on last, so the write that finds the tries used up already reaches the rejoined
        // camera.
        if (usual) usual(port, value);
    };

    // From the report on, the technician presses Esc until the menu is back, mends the link and reads the EEPROM.
    std::vector<int> cells;
    int escapes = 0;
    // A step that queues itself again behind another Esc until the menu shows. It refers to itself
    // and to the locals here, so they must outlive visit.play.
    const std::function<void()> recover = [&] {
        Script steps = keys(esc, recover);
        if (visit.shows(subject.menu)) {
            // Read before the link is mended, so that nothing the new connection does can alter
            // the cells under test.
            cells = subject.memory();
            const auto& frames = subject.camera.frames;
            // If the camera never rejoined there is no first frame, and the loop has nothing to
            // check. Otherwise a frame is allowed only if the program is one that goes on after a
            // failure and the clean run sent that frame too.
            for (std::size_t i = first_frame_after.value_or(frames.size()); i < frames.size(); ++i)
                EXPECT_TRUE(subject.goes_on && clean.frames.contains(frames[i]))
                    << "then came " << testing::PrintToString(frames[i]);
            subject.camera.cut_at_byte.reset();
            subject.camera.restart();
            steps = subject.read_eeprom;
        }
        // The tenth call queues nothing, so a menu that never comes back ends the script instead
        // of repeating Esc for good.
        if (++escapes < 10) visit.technician.script.insert(visit.technician.script.end(), steps.begin(), steps.end());
    };
    bool reported = false;
    visit.machine.onlooker = [&, usual = visit.machine.onlooker](const platform::Screen& screen) {
        usual(screen);
        // Only the first report after the cut byte counts; a failure text on the screen before
        // that is not taken for the result of the cut.
        if (reported || subject.camera.bytes_moved <= byte || !subject.reports_failure()) return;
        reported = true;
        EXPECT_FALSE(visit.bench.interrupts_held);
        visit.technician.begin(keys(recover));
    };
    visit.play(subject.program, keys(subject.start, procedure.script));

    ASSERT_EQ(reported, byte != procedure.passed_over) << visit.picture();
    if (reported) {
        // Only recover fills cells on this path, and only at the menu, so empty cells mean that it
        // never got there.
        ASSERT_FALSE(cells.empty()) << "the menu did not come back:\n" << visit.picture();
        EXPECT_TRUE(visit.shows(subject.last_cell)) << "no new connection:\n" << visit.picture();
    } else {
        // A failure that is passed over never starts recover, so the memory is read after the
        // procedure has run to its end.
        cells = subject.memory();
    }
    for (std::size_t i = 0; i < cells.size(); ++i)
        ASSERT_TRUE(clean.values[i].contains(cells[i])) << "cell " << i << " holds " << cells[i];
}

class LinkCut : public testing::TestWithParam<std::size_t> {};
INSTANTIATE_TEST_SUITE_P(During, LinkCut, testing::Range<std::size_t>(0, std::size(procedures)),
                         [](auto row) { return procedures[row.param].name; });

TEST_P(LinkCut, IsReportedIsFollowedByNoStrayFrameAndLeavesTheProgramWorking) {
    const Procedure& procedure = procedures[GetParam()];
    const CleanRun clean = run_clean(procedure);
    // Without this, a procedure that moved no byte would skip the loop and pass with nothing
    // tried.
    ASSERT_GT(clean.bytes, 0);
    // The default gives at most four cuts: 100 bytes make a stride of 26, and so cuts at bytes 99,
    // 73, 47 and 21.
    const int stride = setting("VELTA_CUT_STRIDE", clean.bytes / 4 + 1);
    const int shards = setting("VELTA_CUT_SHARDS", 1);
    const int shard = setting("VELTA_CUT_SHARD", 0);
    int cuts = 0;
    // An ASSERT in run_cut leaves only that function, so HasFailure is what stops the loop. It
    // also prevents any cut after a clean run that failed its own check.
    for (int byte = clean.bytes - 1, step = 0; byte >= 0 && !HasFailure(); byte -= stride, ++step) {
        // The step counts skipped cuts too, so the shards do not overlap: of 99, 73, 47 and 21,
        // shard 0 of 2 takes 99 and 47, and shard 1 the others.
        if (step % shards != shard) continue;
        SCOPED_TRACE(testing::Message() << "cut at byte " << byte << " of " << clean.bytes);
        run_cut(procedure, clean, byte);
        ++cuts;
    }
    std::printf("%d cuts\n", cuts);
}

}  // namespace

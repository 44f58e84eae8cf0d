// Start-up, the two editors, the link test, and the screens that no menu offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "camterm/converter.h"
#include "camterm/eeprom_editor.h"
#include "camterm/link_test.h"
#include "tests/camterm/bench.h"

namespace {

using namespace test;
using namespace test::camterm_bench;
using sim::Frame;
using Frames = std::vector<Frame>;

constexpr const char* main_menu = "Enter operate #";
constexpr const char* link_error = "Communication error";
constexpr const char* not_saved = "The file could not be saved";
constexpr const char* not_opened = "The file could not be opened";

// Joins the bench to the test framework and builds steps for its scripts. Each step is a closure
// that acts or checks when the script reaches it, not when the script is put together.
class Tool : public testing::Test, public Bench {
protected:
    // Compares only as many characters as the text has; whatever follows on the row goes
    // unnoticed. Use at() without a length to check the row to its end.
    Step expect(int x, int y, const std::string& text) {
        return [=, this] { EXPECT_EQ(at(x, y, text.size()), text) << visit.picture(); };
    }
    Step unplug() {
        return [this] { camera.plugged = false; };
    }
    Step plug() {
        return [this] { camera.plugged = true; };
    }
    // The message stands on row 23, and a key takes it away.
    Script message(const std::string& text) { return keys(expect(20, 23, text), space); }
    // Every place that is highlighted, as "x,y".
    std::string marks() const {
        // Places count from 0 and cells from 1, hence the + 1. They are listed row by row with a
        // space after each, so two neighbours read "15,6 16,6 ".
        std::string places;
        for (int y = 0; y < 25; ++y)
            for (int x = 0; x < 80; ++x)
                if (visit.machine.screen.cell(x + 1, y + 1).attribute == 0x70)
                    places += platform::format("%d,%d ", x, y);
        return places;
    }
};

using StartUp = Tool;
using RamEditor = Tool;
using EepromEditor = Tool;
using LinkTest = Tool;
using Failures = Tool;
using UnlistedScreens = Tool;

// The browsed name is drawn from column 34 over a label that starts at 18, so 16 characters of the
// label remain in front of MODEL.CFG. The long name before it must leave nothing behind on the
// row.
TEST_F(StartUp, BrowsesToTheModelAndEndsWithTheLinesAtRest) {
    put_file("A_LONG_NAME_THAT_FILLS_THE_ROW.cfg", "");
    put_file("b.cfg", "");
    put_file("MODEL.cfg", "");
    start(keys(
        space, expect(18, 10, "Enter definition file name ="), down, up, expect(34, 10, "A_LONG"), down, down, down, up,
        [&] { EXPECT_EQ(at(18, 10), "Definition filenMODEL.CFG"); }, enter,  //
        esc, "n", expect(25, 23, main_menu), esc, expect(24, 20, "Finish communication program [Y/N]"), "y"));
    EXPECT_EQ(camterm::definition_name, "MODEL");
    EXPECT_EQ(camterm::model.TA, 0x180);
    EXPECT_EQ(visit.exit->code, 0);
    // These are the modem control and line control ports that the bench watches, read after the
    // program has ended.
    EXPECT_EQ(visit.bench.in(0x3FC), 3);
    EXPECT_EQ(visit.bench.in(0x3FB), 0);
}

// The first start is left with Esc while the camera is still plugged in and ends with 255. The
// second pulls the camera out before the key that starts the search, and so gets through to a
// normal end.
TEST_F(StartUp, AsksToTakeTheCameraOffUntilTheInterfaceIsAlone) {
    visit.instruments_follow = false;
    start(keys(expect(15, 8, "Not find Camera I/F"), space, expect(12, 10, "Remove"), esc));
    EXPECT_EQ(visit.exit->code, 255);
    EXPECT_EQ(visit.technician.tones.size(), 4U);
    start(keys(unplug(), space, expect(30, 10, "Finished format !!"), esc));
    EXPECT_EQ(visit.exit->code, 0);
}

// Three ways to end up without a definition: a name that has no file, a good name given up with
// Esc, and browsing given up with Esc. None leaves a message.
TEST_F(StartUp, EndsWith255WithoutADefinition) {
    for (const Script& choice : {keys("other", enter), keys("model", esc), keys(up, esc)}) {
        start(keys(space, choice));
        EXPECT_EQ(visit.exit->code, 255);
        EXPECT_EQ(visit.exit->message, "");
    }
    // The file exists, so the nine characters of its name, one too many, are the reason for the
    // refusal.
    put_file("ninechars.cfg", "");
    start(keys(space), {"ninechars"});
    EXPECT_EQ(visit.exit->code, 255);
    EXPECT_EQ(visit.exit->message, "A definition name has at most 8 characters.\n");
}

// The first run may leave a model in the global camterm::model. The second start opens the editor
// before a definition is chosen and must send no frame, whatever an earlier run left there.
TEST_F(StartUp, TheFirstKeyRunsAnEditorBeforeThereIsAModel) {
    run(keys(esc, "y"));
    start(keys("1", expect(10, 1, "RAM 0 page"), esc, expect(33, 5, "Select camera model"), "model", enter));
    EXPECT_EQ(camera.frames, Frames{});
    EXPECT_TRUE(visit.shows(main_menu));
}

// One page is read on entry and one for each of the two moves that succeed. Up on page 0 and the
// third down on page 2 read nothing, which makes 3 * 256 frames.
TEST_F(RamEditor, ShowsOnlyThePagesThatTheModelHas) {
    run(keys("1", up, expect(10, 1, "RAM 0 page"), down, down, down));
    EXPECT_EQ(at(10, 1), "RAM 2 page");
    EXPECT_EQ(at(0, 7), "    22X  A0 A1 A2 A3 A4 A5 A6 A7 A8 A9 AA AB AC AD AE AF  C:Change");
    EXPECT_EQ(camera.frames.size(), 3 * 256U);
}

TEST_F(RamEditor, WritesOneByteAndOnlyAfterY) {
    // The address 100 lies past the page and is asked for again, so 0012 becomes the address 12h.
    // Its byte stands in row 6, as row 5 holds 00h to 0Fh, and at column 9 + 3 * 2 = 15. Only the
    // first change, confirmed with Y, reaches the camera.
    run(keys(
        change_ram_byte(), "1c", "100", enter, "0012", enter, [&] { EXPECT_EQ(at(43, 21), "12"); },
        [&] { EXPECT_EQ(marks(), "15,6 16,6 "); }, "77", enter, "n"));
    EXPECT_EQ(frames_of(0x11), (Frames{{0x11, 0x2A, 0x5C}}));
    EXPECT_EQ(frames_of(0x01), Frames{});
    EXPECT_EQ(marks(), "");
}

TEST_F(RamEditor, SavesThePageOrSaysWhyNot) {
    camera.ram.fill(0x5A);
    run(keys("1", "s", "dump", enter, "y", "s", "no/dump", enter, "y", message(not_saved), "s", "dump", esc, "y",
             message(not_saved), expect(30, 0, "RAM edit")));
    // Esc at the name leaves it empty, and an empty name must not make a file that consists of the
    // extension alone.
    EXPECT_FALSE(std::filesystem::exists(".ram"));
    std::string lines;
    for (int i = 0; i < 16; ++i) lines += "5A,5A,5A,5A,5A,5A,5A,5A,5A,5A,5A,5A,5A,5A,5A,5A,\r\n";
    EXPECT_EQ(file_bytes("dump.ram"), lines);
}

TEST_F(RamEditor, KeepsAHalfReadPageFromBeingSavedAndEndsAtTheNextFailure) {
    // Reading a byte of RAM moves three bytes on the wire, two out and one back, so the link is
    // cut after 20 values. The last four, 10h to 13h, begin the second row and are still shown.
    camera.cut_at_byte = 3 * 20;
    run(keys("1", expect(9, 6, "10 11 12 13"), message(link_error), "s", message("Refused"), expect(30, 0, "RAM edit"),
             space, message(link_error), expect(25, 23, main_menu)));
}

TEST_F(RamEditor, ReportsAFailedWriteAndThenTheFailedReading) {
    const Script change = keys("c", "1", enter, "2", enter, "y");
    // Breaks the link after the command byte of a write and leaves reading alone. The first
    // failure therefore gives one message and a fresh page; with the camera unplugged the write
    // and the reading both fail, and the editor ends.
    camera.breaks_off = [](const Frame& so_far) { return so_far == Frame{0x01}; };
    run(keys("1", change, message(link_error), expect(58, 15, "Please input"), unplug(), change, message(link_error),
             message(link_error), expect(25, 23, main_menu)));
}

TEST_F(EepromEditor, ChangesAWordInTheBufferAndWritesThePageOnW) {
    const auto before = camera.eeprom;
    // The address 80 is refused because it counts within the page; 9 on the second page is word
    // 89h. Of 1CD only CD is kept. The word stands second in its row, at column 9 + 5 = 14.
    run(keys(
        "2", down, expect(4, 5, "00X  8877 8976"), "c", "80", enter, "9", enter, "AB", enter, "1CD", enter, "y",
        expect(9, 5, "8877 ABCD"), [&] { EXPECT_EQ(marks(), "14,5 15,5 16,5 17,5 "); }, "w", "n",
        [&] { EXPECT_EQ(camera.eeprom, before); }, "w", "y", expect(20, 0, "EEPROM edit menu")));
    auto after = before;
    after[0x89] = 0xABCD;
    EXPECT_EQ(camera.eeprom, after);
    EXPECT_EQ(frames_of(0x02).size(), 128U);
    EXPECT_EQ(camera.frames.back(), Frame{0x0C});
    EXPECT_EQ(marks(), "");
}

// Reading takes all 128 words of the page, one frame each, before and after the write. Writing
// stops at the last word that EM allows, 3Fh, which gives 128 + 64 + 128 frames.
TEST_F(EepromEditor, KeepsWithinASmallModelAndEndsAfterWWithoutRef) {
    put_file("MODEL.CFG", "ER=0A\nEW=02\nEM=3F\n");
    run(keys("2", down, "w", "y", expect(25, 23, main_menu)));
    ASSERT_EQ(frames_of(0x02).size(), 64U);
    EXPECT_EQ(frames_of(0x02).back(), (Frame{0x02, 0x3F, 0x3F, 0xC0}));
    EXPECT_EQ(camera.frames.size(), 128 + 64 + 128U);
}

TEST_F(EepromEditor, LoadsWritesAndSavesTheSamplePage) {
    run(keys(write_sample_page(), "2", "s", "copy", enter, "y"));
    EXPECT_EQ(camera.eeprom[camera.gain_word], adjusted_gain);
    EXPECT_EQ(camera.eeprom[camera.offset_word], adjusted_offset);
    EXPECT_EQ(file_bytes("copy.eep"), file_bytes("MODEL.EEP"));
}

// The screen keeps the camera's words and marks bytes, not words. The gain 0100 differs from the
// file's 0125 in its low byte only, the offset 0000 from FFDE in both, so six digits are marked.
TEST_F(EepromEditor, MarksTheBytesThatDifferFromABrowsedFile) {
    std::filesystem::rename("MODEL.EEP", "reference.of.1998.EEP");
    // A second file whose name differs only in the case of its extension: the one picked from the
    // list must be opened under its exact name.
    put_file("reference.of.1998.eep", "another file");
    run(keys("2", "d", up, expect(20, 20, "Read file name= reference.of.1998.EEP"), enter, "y"));
    EXPECT_EQ(marks(), "11,6 12,6 14,6 15,6 16,6 17,6 ");
    EXPECT_EQ(at(9, 6, 9), "0100 0000");
}

TEST_F(EepromEditor, TakesFewLinesButNothingOfAnUnsoundFile) {
    const std::string line = "12,34,12,34,12,34,12,34,12,34,12,34,12,34,12,34,\r\n";
    put_file("few.eep", line);
    // The faults are in the third line, which is too short, while the first would already change
    // word 0 to 9934h. A file must be checked whole before any of it reaches the buffer.
    put_file("bad.eep", "99" + line.substr(2) + line + "12,34\r\n");
    run(keys("2", "l", "few", enter, "y", "l", "bad", enter, "y", expect(20, 23, "Refused"), space, "w", "y"));
    EXPECT_EQ(camera.eeprom[0], 0x1234);
    EXPECT_EQ(camera.eeprom[8], 0x08F7);
}

TEST_F(EepromEditor, NeverWritesOrSavesWhatItHasNotReadOrLoadedWhole) {
    // A page is 16 lines of 50 characters: 16 bytes of two digits and a comma, then the line end.
    // Fifteen lines load, but do not make an unread page whole.
    put_file("few.eep", file_bytes("MODEL.EEP").substr(0, 15 * 50));
    const Script refused = keys(expect(20, 23, "Refused"), space);
    run(keys(
        "1", esc, unplug(), "2", message(link_error), plug(), "w", refused, "s", refused, "l", "few", enter, "y", "w",
        refused, [&] { EXPECT_EQ(frames_of(0x02), Frames{}); }, "l", "model", enter, "y", "w", "y"));
    EXPECT_EQ(camera.eeprom[camera.gain_word], adjusted_gain);

    // Without ER the page cannot be read, so loading a file is the only way to a whole one. That
    // counts for the loaded page alone: after moving down, W is refused again.
    put_file("MODEL.CFG", "RR0=09\nEW=02\nEM=FF\n");
    run(keys("1", esc, "2", "w", refused, "l", "model", enter, "y", down, "w", refused));
}

// Word 7 goes through in the first case and starts the count of failures anew, so 128 - 4 words
// are written. In the second, 5, 6 and 7 fail in a row and only words 0 to 4 were sent.
TEST_F(EepromEditor, WritesOnAfterAFailedWordButNotAfterThreeInARow) {
    const struct {
        Frames failing;
        std::size_t written;
    } cases[] = {
        {{{2, 5}, {2, 6}, {2, 8}, {2, 9}}, 124},
        {{{2, 5}, {2, 6}, {2, 7}}, 5},
    };
    for (const auto& example : cases) {
        camera.frames.clear();
        camera.breaks_off = [&](const Frame& so_far) { return std::ranges::count(example.failing, so_far) > 0; };
        run(keys("2", "w", "y", expect(20, 23, "Communication error"), space, expect(58, 16, "Please input")));
        EXPECT_EQ(frames_of(0x02).size(), example.written);
    }
}

TEST_F(EepromEditor, KeepsAnEditThroughEveryFailure) {
    put_file("empty.eep", "");
    const auto name = [&](const char* key, const char* typed, const char* answer) {
        return keys(key, typed, enter, "y", message(answer));
    };
    // Writing a page moves 128 * 4 bytes, so 20 more put the cut among the first words of the
    // reading that follows.
    const auto lose_the_reading = [&] { camera.cut_at_byte = camera.bytes_moved + 128 * 4 + 20; };
    const auto mend = [&] { camera.cut_at_byte.reset(), camera.restart(); };
    // With REF the editor stays open after W, without it the editor ends, so the edit is put
    // through both definitions.
    for (const char* definition : {"ER=0A\nEW=02\nEM=FF\nREF=0C\n", "ER=0A\nEW=02\nEM=FF\n"}) {
        put_file("MODEL.CFG", definition);
        // The round before has written ABCD here; without this reset the second round would pass
        // even if its edit were lost.
        camera.eeprom[1] = 0;
        auto edited = camera.eeprom;
        edited[1] = 0xABCD;
        const auto lose_the_word = [&] {
            camera.breaks_off = [](const Frame& so_far) { return so_far == Frame{2, 1}; };
        };
        // The camera is back in time for the reading, which shows it without the word.
        const auto lose_three_words = [&] {
            camera.breaks_off = [](const Frame& so_far) {
                return so_far == Frame{2, 1} || so_far == Frame{2, 2} || so_far == Frame{2, 3};
            };
        };
        run(keys(
            "2", "c", "1", enter, "AB", enter, "CD", enter, "y",  //
            name("l", "none", not_opened), name("d", "none", not_opened), name("l", "empty", "Refused"),
            name("d", "empty", "Refused"), name("s", "no/page", not_saved), name("s", "", not_saved), unplug(), "w",
            "y", message(link_error), plug(),  //
            lose_three_words, "w", "y", message(link_error), expect(9, 4, "00FF ABCD 02FD"),
            [&] { EXPECT_EQ(marks(), "14,4 15,4 16,4 17,4 "); },  //
            lose_the_word, lose_the_reading, "w", "y", message(link_error), expect(9, 4, "00FF ABCD 02FD"),
            [&] { camera.breaks_off = nullptr; }, mend, "w", "y"));
        EXPECT_EQ(camera.eeprom, edited);
    }
}

TEST_F(EepromEditor, ReportsARefThatFails) {
    // The page is read, written and read back at four bytes a word, which uses up 3 * 128 * 4
    // bytes. The cut then falls on the REF command that comes last.
    camera.cut_at_byte = 3 * 128 * 4;
    run(keys("2", "w", "y"));
    EXPECT_EQ(frames_of(0x02).size(), 128U);
    EXPECT_EQ(at(20, 23), "Communication error");
}

TEST_F(LinkTest, Runs10001Cycles) {
    run(test_link());
    EXPECT_TRUE(visit.saw("Communication OK !!"));
    ASSERT_EQ(camera.frames.size(), 2 * 10001U);
    // Each cycle sends a write and a read, so this is the write of cycle 257, whose value has
    // wrapped to 1. The test address 180h gives page 1 in the command and 80h as the second byte.
    EXPECT_EQ(camera.frames[2 * 257], (Frame{0x11, 0x80, 1}));
    EXPECT_EQ(camera.frames.back(), (Frame{0x19, 0x80}));
}

TEST_F(LinkTest, StopsAtAMismatchAFailureOrEsc) {
    run(keys("T", once_shown{"Test bytes=18"}, esc, expect(25, 23, main_menu)));
    EXPECT_EQ(camera.frames.size(), 2 * 4U);
    // Only the value 3 comes back changed, so the cycles 0 to 2 pass and the fourth stops with
    // testcount=3.
    camera.garble = [](std::uint8_t byte) -> std::uint8_t { return byte == 3 ? 0x83 : byte; };
    run(keys("t", expect(5, 12, "error count=1 write=03 read=83 testcount=3 ret=0 ret2=0"), space, unplug(), "t",
             expect(5, 12, "error count=1 write=00 read=00 testcount=0 ret=3 ret2=3"),
             expect(30, 10, "Communication error")));
}

TEST_F(LinkTest, SendsNothingToAPageAboveNine) {
    put_file("MODEL.CFG", "RR0=09\nRW0=01\nER=0A\nTA=0A80\n");
    run(keys("t", expect(25, 23, main_menu)));
    EXPECT_EQ(camera.frames, Frames{});
}

TEST_F(Failures, OutlastTheKeysTypedBeforeThem) {
    // Each row gives the way to the screen, the key that causes the failure and the text that must
    // remain. The camera starts unplugged; rows that need a page read first plug it in.
    const std::tuple<Script, const char*, const char*> cases[] = {
        {{}, "1", link_error},
        {{}, "2", link_error},
        {{}, "t", link_error},
        {keys(plug(), "2", unplug(), "w"), "y", link_error},
        {keys(plug(), "2", "l", "none", enter), "y", not_opened},
        {keys([] { put_file("MODEL.RTS", "PUTEEPW,0,1\n"); }), "3", link_error},
        {keys([] { put_file("MODEL.RTS", "RETURN\n"); }), "3", "refused"},
    };
    for (const auto& [before, last_key, text] : cases) {
        // Enter and Esc are typed ahead together with the last key, so they are already waiting
        // when the failure appears. They must not take the message away before it has been read.
        run(keys(unplug(), before,
                 [this, typed = std::string(last_key) + "\r\033"] { visit.technician.typed_ahead = typed; }));
        EXPECT_TRUE(visit.shows(text)) << last_key << visit.picture();
    }

    // The same at start-up: the Esc typed ahead must not end the program, which is still waiting
    // when the script is over.
    visit.instruments_follow = false;
    camera.plugged = true;
    visit.technician.typed_ahead = "\033";
    start({});
    EXPECT_FALSE(visit.exit);
}

TEST_F(UnlistedScreens, TheManualCommandRepeatsAndCountsBytesUp) {
    // The receive count 999 is not taken and is asked for again. Pressing 2 twice counts the byte
    // from FF through 00 to 01, and the second reply ends in FE, the low byte of word 1. The long
    // command after C is never sent.
    call(camterm::manual_command,
         keys("a", enter, "FF", enter, "999", enter, "2", enter, "y", expect(49, 5, "Receive data RXD[2]=00"), "22",
              expect(30, 5, "01"), space, expect(49, 5, "Receive data RXD[2]=FE"), "n", "c", enter, enter, enter, "n",
              enter, "9999", enter, "y", repeated(11, keys(expect(20, 23, "Display next"), space)), esc));
    EXPECT_EQ(camera.frames, (Frames{{0x0A, 0xFF}, {0x0A, 0x01}}));
    EXPECT_TRUE(visit.exit);
}

TEST_F(UnlistedScreens, OneWordIsWrittenAfterY) {
    const Script word = keys("90", enter, "12", enter, "34", enter);
    call([] { EXPECT_EQ(camterm::write_eeprom_word_screen(), 'n'); }, keys(word, "n"));
    call([] { EXPECT_EQ(camterm::write_eeprom_word_screen(), 0); }, keys(word, "y"));
    EXPECT_EQ(camera.frames, (Frames{{0x02, 0x90, 0x12, 0x34}}));
}

// OLD.DAT differs from old.dat only in case and is refused as the source itself. The way there and
// back must give the sample file byte for byte.
TEST_F(UnlistedScreens, TheConverterGoesBothWaysButNotOverItsSource) {
    call(camterm::convert_data_file, keys("model.eep", enter, "old.dat", enter, expect(26, 7, "新"), "y"));
    EXPECT_TRUE(file_bytes("old.dat").starts_with("0000,00FF\r\n0001,01FE\r\n"));
    call(camterm::convert_data_file, keys("old.dat", enter, "OLD.DAT", enter, "y", expect(20, 23, "Refused"), space));
    call(camterm::convert_data_file, keys("old.dat", enter, "new.eep", enter, expect(26, 7, "旧"), "y"));
    EXPECT_EQ(file_bytes("new.eep"), file_bytes("MODEL.EEP"));
}

}  // namespace

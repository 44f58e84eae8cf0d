/*
 * Feeds text and escape sequences to a Screen and checks the cells it ends up with, then checks
 * the exact bytes a host painter sends for it. What paint returns depends on what it painted
 * before, so the fixture paints a blank screen first and its tests see only the difference. One
 * test plays those bytes into a second Screen that stands for the terminal.
 */
#include "platform/screen.h"

#include <gtest/gtest.h>

#include "platform/host/painter.h"

namespace {

using namespace platform;

std::string text_of(const Screen& screen, int row) {
    std::string bytes = screen.row_bytes(row);
    // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row is
    // erased.
    bytes.erase(bytes.find_last_not_of(' ') + 1);
    return decode(bytes, screen.code_page());
}

// In the first case a and b take columns 5 and 6, the backspace lets c replace b, and the tab
// moves from column 7 to 9, where d lands. A character written over half of a double-byte one
// blanks the other half.
TEST(Screen, ActsAsAnAnsiConsoleThatNeverScrolls) {
    const struct {
        const char* written;
        int row;
        std::string shown;
    } cases[] = {
        {"\033[3;5Hab\bc\td", 3, "    ac  d"},
        {"old\033[2Jn", 1, "n"},
        {"abcdef\033[3D\033[K!", 1, "abc!"},
        {"a\033[s\n\nb\033[uc", 1, "ac"},
        {"\033[1;79Habcd", 2, "cd"},
        {"top\033[25;80Hxyz\n\n", 1, "top"},
        {"\033[99999999999;999Hx", 25, std::string(79, ' ') + "x"},
        {"\033[?25l\033[=7hplain", 1, "plain"},
        {"検査\033[1;2Hx", 1, " x査"},
        {"検査\033[1;2H中", 1, " 中"},
    };
    for (const auto& [written, row, shown] : cases) {
        Screen screen;
        screen.print(written);
        EXPECT_EQ(text_of(screen, row), shown) << written;
    }
}

TEST(Screen, CutsLongRowsWhenToldNotToWrap) {
    Screen screen;
    screen.set_wrap(false);
    screen.write("\033[1;79Habcd");
    // The row is blank up to column 78, so offset 78 is column 79; c and d are dropped and do not
    // replace the b in column 80.
    EXPECT_EQ(text_of(screen, 1).substr(78), "ab");
    EXPECT_EQ(text_of(screen, 2), "");
}

TEST(Screen, TakesColoursFromEscapeSequences) {
    Screen screen;
    screen.write("\033[34;1ma\033[0;47;30;7mb\033[0;37;40;1mc");
    // The sequence numbers blue 4 but the attribute numbers it 1, and bright adds 8, which makes
    // 0x09.
    EXPECT_EQ(screen.cell(1, 1).attribute, 0x09);
    EXPECT_EQ(screen.cell(2, 1).attribute, 0x70);
    EXPECT_EQ(screen.cell(3, 1).attribute, 0x0F);
}

class Painting : public testing::Test {
protected:
    Painting() {
        screen.show_cursor(false);
        painter.restart(80, 24, "");
        // The result is dropped: this paint only gives the painter a blank screen to compare with.
        painter.paint(screen);
    }
    Screen screen;
    host::Painter painter;
};

TEST_F(Painting, SendsOnlyWhatChanged) {
    screen.write("\033[2;3Hab");
    EXPECT_EQ(painter.paint(screen), "\033[?25l\033[2;3H\033[37;40mab");
    screen.write("\033[2;3Hab");
    EXPECT_EQ(painter.paint(screen), "");
}

// A terminal of 24 rows shows rows 2 to 25 while the last holds text or the cursor, and else rows 1 to 24.
TEST_F(Painting, ShowsTheLastRowOnATerminalThatIsARowShortWhileItIsInUse) {
    Screen terminal;
    const auto rows_shown = [&] {
        terminal.write(painter.paint(screen));
        return text_of(terminal, 1) + '|' + text_of(terminal, 23) + '|' + text_of(terminal, 24);
    };
    screen.write("\033[1;1Hfirst\033[2;1Hsecond\033[24;1Hrow 24");
    EXPECT_EQ(rows_shown(), "first||row 24");
    screen.write("\033[25;1Hrow 25");
    EXPECT_EQ(rows_shown(), "second|row 24|row 25");
    // The cursor stays on row 25 but is hidden, so the emptied row no longer counts as in use
    // until show_cursor(true).
    screen.write("\033[25;1H\033[K");
    EXPECT_EQ(rows_shown(), "first||row 24");
    screen.show_cursor(true);
    EXPECT_EQ(rows_shown(), "second|row 24|");
    EXPECT_EQ(terminal.row(), 24);
    screen.move_to(1, 1);
    EXPECT_EQ(rows_shown(), "first||row 24");
    EXPECT_EQ(terminal.row(), 1);
}

TEST_F(Painting, LetsNoByteThroughRaw) {
    screen.write("\x0E\x7F\x80\x9B!\033]0;t");
    EXPECT_EQ(painter.paint(screen), "\033[?25l\033[1;1H\033[37;40m...\033[1;4H?\033[1;5H!0;t");
}

TEST_F(Painting, GivesADoubleByteCharacterTwoColumns) {
    screen.print("◆x");
    // Both columns are blanked before the character is drawn, and x is addressed anew, so its
    // place does not depend on how wide the terminal draws the character.
    EXPECT_EQ(painter.paint(screen), "\033[?25l\033[1;1H\033[37;40m  \033[1;1H◆\033[1;3Hx");
}

TEST_F(Painting, ShowsPixelsAsBrailleWhereThereIsNoText) {
    screen.draw().line({0, 0}, {15, 0}, {.colour = 4});
    screen.write(" x");
    EXPECT_EQ(painter.paint(screen), "\033[?25l\033[1;1H\033[31;40m⠉\033[37;40mx");
}

// Each line of the notice is addressed on its own, since the screen does not wrap; a word wider than the terminal
// is broken, and what the rows cannot hold is left out.
TEST(Painter, BreaksTheSizeNoticeIntoLinesThatFit) {
    const struct {
        int columns, rows;
        std::string notice;
    } cases[] = {
        {60, 20, "\033[1;1HThis terminal is 60 x 20; the program needs 80 x 24."},
        {40, 10, "\033[1;1HThis terminal is 40 x 10; the program\033[2;1Hneeds 80 x 24."},
        {16, 30, "\033[1;1HThis terminal is\033[2;1H16 x 30; the\033[3;1Hprogram needs 80\033[4;1Hx 24."},
        {4, 2, "\033[1;1HThis\033[2;1Hterm"},
    };
    for (const auto& [columns, rows, notice] : cases) {
        host::Painter painter;
        EXPECT_EQ(painter.restart(columns, rows, "footer"), "\033[0m\033[2J\033[?25l" + notice) << columns;
        // While the terminal is too small, paint sends nothing, so the notice stays.
        EXPECT_EQ(painter.paint(Screen()), "");
    }
}

}  // namespace

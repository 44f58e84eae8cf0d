/*
 * Runs short scripts in the tool's own language against the simulated camera and checks what they
 * leave: variables, frames, screen text and messages. Most tests are tables whose rows are played
 * one by one through play(), which clears the recorded frames, turns bars into line ends and hands
 * the text to Bench::interpret. The interpreter keeps its state in the global camterm::script,
 * which is read after each play. The camera belongs to the fixture, so a fault set on it stays for
 * the later plays of the same test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <variant>

#include "tests/camterm/bench.h"

namespace {

using namespace test;
using namespace test::camterm_bench;
using camterm::script;
using sim::Frame;
using Frames = std::vector<Frame>;

constexpr const char* finished = "Finished auto test (repeat by 'R')";

// A bar stands for the end of a line.
std::string lines(std::string text) {
    std::ranges::replace(text, '|', '\n');
    return text;
}

class Scripts : public testing::Test, public Bench {
protected:
    void play(const std::string& text, const Script& typed = {}) {
        // Frames add up over plays; without this a table row would be compared with those of the
        // rows before it too.
        camera.frames.clear();
        interpret(lines(text), typed);
    }
    // Compares from x to the end of the row, so remains of a longer message fail the check.
    Step expect_row_23(int x, const char* text) {
        return [=, this] { EXPECT_EQ(at(x, 23), text); };
    }
};

TEST_F(Scripts, TheSampleAdjustsTheLightMeter) {
    // If the meter were right from the start, the script could pass without adjusting it.
    ASSERT_NE(camera.meter_reading(), 12 * 16);
    run(adjust_light_meter());
    EXPECT_TRUE(visit.saw("Execute file name=model.rts"));
    EXPECT_TRUE(visit.saw("OK: the light meter is adjusted."));
    EXPECT_EQ(camera.eeprom[camera.gain_word], adjusted_gain);
    EXPECT_EQ(camera.eeprom[camera.offset_word], adjusted_offset);
    // One level could be met by a wrong gain with a wrong offset to match; three levels, as 9 * 16
    // = 144 and 15 * 16 = 240, settle both.
    for (const int level : {9, 12, 15}) {
        camera.light_level = level;
        EXPECT_EQ(camera.meter_reading(), level * 16);
    }
}

TEST_F(Scripts, LeaveTheExpectedValueInIntw1) {
    // Hexadecimal numbers keep 16 bits and MOV extends the sign, so 0FFFFh is -1, but decimal
    // 65535 stays. INTW wraps at 32 bits: 65537 squared leaves 131073. Division drops the
    // fraction: -7 / 2 is -3. GOTO passes over :a and xA to the first :A, while IF does reach xA.
    // In the GOSUB row three nested calls count to 3, their three returns add 1 each, and 6 * 10
    // is 60. A second REP does not change the number of rounds.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"MOV,INTW1,0FFFFh", -1},
        {"move;intw1;65535", 65535},
        {";MOV,INTW1,1| MOV,INTW1,2|MOV,INTW1|MOV,X,3||", 0},
        {"MOV,FLOW2,-2.7|MOV,INTW1,FLOW2", -2},
        {"MOV,INTW1,2147483647|ADD,INTW1,2|SUB,INTW1,3", 2147483646},
        {"MOV,INTW1,65537|MUL,INTW1,INTW1", 131073},
        {"MOV,INTW1,-7|DIV,INTW1,2", -3},
        {"MOV,INTW2,7|MOV,FLOW1,1.5|MUL,FLOW1,INTW2|SUB,FLOW1,0.25|DIV,FLOW1,0.25|MOV,INTW1,FLOW1", 41},
        {"MOV,FLOW1,16777217|MOV,INTW1,FLOW1", 16777216},
        {"MOV,FLOW1,10000|SQRT,FLOW1|LOG10,FLOW1|LOGE,FLOW1|MUL,FLOW1,1000|MOV,INTW1,FLOW1|SQRT,INTW1", 693},
        {"MOV,FLOW1,0.0625|SQRT,FLOW1|SQRT,FLOW2|ADD,FLOW1,FLOW2|MUL,FLOW1,1000|MOV,INTW1,FLOW1", 250},
        {"MOV,FLOW1,0.01|LOG10,FLOW1|MOV,FLOW2,0.5|LOGE,FLOW2|ADD,FLOW1,FLOW2|MUL,FLOW1,1000|MOV,INTW1,FLOW1", -2693},
        {"MOV,INTW1,3Ch|AND,INTW1,0Fh|ORDER,INTW1,45h|XOR,INTW1,3|AND,INTW1,FLOW0", 0x4E},
        {"GETRAMB,INTW1,112h", 0x52},
        {"MOV,INTW2,0FFh|GETRAMW,INTW1,INTW2", 0xFF40},
        {"GETRAMWI,INTW1,100h", 0x4140},
        {"GETRAMD,INTW1,200h", 0x80818283},
        {"GETRAMDI,INTW1,10h", 0x13121110},
        {"MOV,INTW1,5|GETRAMW,INTW1,0A00h", 0},
        {"GETEEPW,INTW1,90h", -0x6F91},
        {"GETEEPWI,INTW1,90h", 0x6F90},
        {"GETEEPH,INTW1,90h", 0x90},
        {"MOV,INTW2,3|GETEEPL,INTW1,INTW2|GETEEP,INTW1,4", 0xFC},
        {"GOTO,A|:a|END|xA|END|:A|MOV,INTW1,1|END|:A|MOV,INTW1,2", 1},
        {"IF,1,=,1,A|END|xA|MOV,INTW1,1", 1},
        {"GOSUB,A|MUL,INTW1,10|END|:A|ADD,INTW1,1|IF,INTW1,<,3,gosub,A|ADD,INTW1,1|RETURN", 60},
        {"REP,3|ADD,INTW1,1|REP,9", 3},
    };
    for (const auto& [text, value] : cases) {
        play(text);
        EXPECT_EQ(script.INTW[1], value) << text;
        // A refused statement could leave the right value by chance, so the message is looked for
        // as well.
        EXPECT_FALSE(visit.shows("refused")) << text;
    }
}

TEST_F(Scripts, IfComparesAsFloats) {
    // The operators do not all mean what they seem to: => holds for 10 and 10 but not for 11 and
    // 10, and <> holds for 1 and 2 but not for 2 and 1. A quoted letter counts as its capital, so
    // 'a equals 65. Floats have 24 bits of precision, which makes 16777217 equal to 16777216.
    const std::pair<const char*, bool> cases[] = {
        {"10,>=,10", true}, {"9,>=,10", false}, {"10,=>,10", true},    {"11,=>,10", false},
        {"1,<=,1", true},   {"2,<=,1", false},  {"1,!=,1", false},     {"1,>,1", false},
        {"1,<>,2", true},   {"2,<>,1", false},  {"1,?,0", true},       {"65,==,'a", true},
        {"0,==,'", true},   {"1,?,", false},    {"FLOW1,=,0.1", true}, {"INTW2,=,16777216", true},
    };
    for (const auto& [condition, holds] : cases) {
        play(std::string("MOV,FLOW1,0.1|MOV,INTW2,16777217|IF,") + condition + ",X|END|:X|MOV,INTW1,1");
        EXPECT_EQ(script.INTW[1], holds) << condition;
    }
}

TEST_F(Scripts, SendTheExpectedFrames) {
    // INTW4 holds 1ABh and INTW5 305419896, which is 12345678h, so every byte can be told apart in
    // a frame. The last number of PUTRAMW, PUTRAMD and PUTEEPW names a variable: 5 is INTW5, not
    // the value 5. An address gives its page to the command, so a word at 0FFh goes out as 01 FF
    // 56 and 11 00 78. EEPWVH reads the word first to keep its low byte, DF for word 20h, and
    // reads it again afterwards.
    const std::pair<const char*, Frames> cases[] = {
        {"SET,100h,5,2FFh,-1,300h,1,-1,1,7", {{0x11, 0, 5}, {0x21, 0xFF, 0xFF}}},
        {"PUTRAMB,INTW4,INTW5|PUTRAMB,1,300", {{0x11, 0xAB, 0x78}, {1, 1, 44}}},
        {"PUTRAMW,0FFh,5", {{1, 0xFF, 0x56}, {0x11, 0, 0x78}}},
        {"PUTRAMWI,8,INTW5", {{1, 9, 0x56}, {1, 8, 0x78}}},
        {"PUTRAMD,8,5", {{1, 8, 0x12}, {1, 9, 0x34}, {1, 10, 0x56}, {1, 11, 0x78}}},
        {"PUTRAMDI,8,5", {{1, 11, 0x12}, {1, 10, 0x34}, {1, 9, 0x56}, {1, 8, 0x78}}},
        {"GETRAMWI,INTW1,8", {{9, 8}, {9, 9}}},
        {"PUTEEPW,1,5|PUTEEPWI,INTW4,INTW5|PUTEEPW,1", {{2, 1, 0x56, 0x78}, {2, 0xAB, 0x78, 0x56}}},
        {"EEPWVW,2,5|EEPWVW,3,5,INTW4", {{2, 2, 0x56, 0x78}, {0xA, 2}, {2, 3, 0x78, 0xAB}, {0xA, 3}}},
        {"EEPWVH,20h,INTW4", {{0xA, 0x20}, {2, 0x20, 0xAB, 0xDF}, {0xA, 0x20}}},
        {"EEPWVL,21h,4", {{0xA, 0x21}, {2, 0x21, 0x21, 0xAB}, {0xA, 0x21}}},
        {"COM,1,2,3|SIO,1,INTW4,7|RUN|SIO,0Ch,RCV", {{1, 0xAB, 7}, {0xC}}},
        {"COM,1,2,3|GETRAMB,INTW1,5|COM,1,4,4|SET,6,7|RUN", {{9, 5}, {1, 6, 7}, {1, 6, 7}}},
        {"MOV,INTW3,1|RUN,INTW3,3|RUN,INTW3,3,0", {{1, 0xAB, 0x78}}},
    };
    for (const auto& [text, frames] : cases) {
        play(std::string("MOD,1|MOV,INTW4,1ABh|MOV,INTW5,305419896|") + text + "|END");
        EXPECT_EQ(camera.frames, frames) << text;
        // Shows that the run came to its end and does not stand at a message that waits for a key.
        EXPECT_TRUE(visit.exit) << text;
    }
}

TEST_F(Scripts, SendNoCommandThatTheModelLacks) {
    put_file("MODEL.CFG", "");
    // Statements without a command in the definition are passed over, but DAT ends the run, so the
    // 2 after it is never stored.
    play("SET,0,1|GETRAMB,INTW1,0|GETEEPW,INTW1,0|PUTEEPW,0,1|EEPWVW,0,1|EEPWV,0,1|MOV,INTW1,1|DAT,0|MOV,INTW1,2");
    EXPECT_EQ(camera.frames, Frames{});
    EXPECT_EQ(script.INTW[1], 1);
    EXPECT_TRUE(visit.exit);
}

TEST_F(Scripts, ShowTheExpectedText) {
    // Each row gives a script, a place and the whole rest of that row, so an empty text means that
    // nothing may stand there. The text put at column 76 needs seven columns and must not run on
    // into the next row; percent signs are printed as they are.
    const std::tuple<const char*, int, int, const char*> cases[] = {
        {"MOV,INTW7,-2|DSP,INTW7", 40, 4, "INTW7=FFFFFFFEH          -2D"},
        {"DSP,X|DSP,INTW0|MOV,FLOW3,2.5|DSP,FLOW3", 40, 5, "FLOW3=2.500000"},
        {"REP,20|ADD,INTW1,1|DSP,INTW1", 40, 4, "INTW1=00000014H          20D"},
        {"MOV,INTW1,5|LDSP,INTW1,6,intw1,h", 0, 6, "      5H"},
        {"MOV,INTW1,256|LDSP,0,6,INTW1,H", 0, 6, " 100H"},
        {"MOV,INTW1,65536|LDSP,0,6,INTW1,H", 0, 6, "   10000H"},
        {"MOV,INTW1,-1|LDSP,0,6,INTW1", 0, 6, "FFFFFFFFH  -1"},
        {"LDSP,-3,6,Take 100%s %n care", 0, 6, "Take 100%s %n care"},
        {"LDSP,76,6,clipped", 0, 7, ""},
        {"LDSP,0,0,kept|LDSP,0,1,gone|CLS", 0, 1, ""},
        {"LDSP,0,6,\x81,x", 0, 6, "mae=81  ato=2C?,x"},
        {"SIO,0Ah,1,RCV,2,INTW10|LDSP,40,23,INTW11,D|END", 2, 23, "count=1 CMD= 0A 01 RET= 01 FE         254"},
        {"MOD,1|COM,0Ah,1|RUN,2|RUN,2", 10, 7, "data    2=FEh  254d"},
        {"MOD,1,1|COM,0Ah,1|RUN,2", 10, 4, ""},
        {"DAT,1,2|SIO,0Ch,RCV,0|DAT,110h", 40, 4, "tcount=1"},
        {"DAT,1,2|DAT,110h", 40, 5, "addr= 110h data=50h  80d"},
        {"DAT,1,2|DAT,110h", 40, 6, ""},
        {"MOD,0,0,1|MOD,0,0,0|DAT,1|DAT,2", 40, 7, "addr=   2h data=02h   2d"},
        {"DAT,1", 40, 2, "ＲＡＭ"},
    };
    for (const auto& [text, x, y, shown] : cases) {
        play(text);
        EXPECT_EQ(at(x, y), shown) << text;
    }
}

TEST_F(Scripts, ShowWhatAnEndlessLoopPrints) {
    // The loop has no end of its own and is stopped by the limit of steps in Bench::interpret,
    // which leaves the script running.
    play("LDSP,0,6,halted|:L|GO,L");
    EXPECT_TRUE(visit.saw("halted"));
    EXPECT_TRUE(script.running);
}

TEST_F(Scripts, TakeKeysAndNumbers) {
    play("KEY,INTW1|KEY,INTW2|KINPUT,5,5,FLOW1|KINPUT,5,5,INTW3|MOV,INTW4,9|KINPUT,5,5,INTW4",
         keys("q", left, "-1.25", enter, "7Fh", enter, "12", esc));
    EXPECT_EQ(script.FLOW[1], -1.25);
    // INTW0 tells how the last KINPUT ended, here 27 for Esc, and INTW4 has lost its 9 to 0. KEY
    // stores letters as capitals.
    EXPECT_EQ(std::vector(&script.INTW[0], &script.INTW[5]), (std::vector{27, int{'Q'}, 31, 127, 0}));

    // KEYIN does not wait but gives 0 while no key is there, so the loop goes round until z is
    // typed and INTW2 counts more than one round.
    play(":L|ADD,INTW2,1|MOV,INTW1,9|KEYIN,INTW1|IF,INTW1,=,0,L", keys(watch{1s}, "z"));
    EXPECT_EQ(script.INTW[1], 'Z');
    EXPECT_GT(script.INTW[2], 1);
}

// The largest and the smallest number of 32 bits, one past each, and one of eleven digits; hexadecimal keeps 16 bits.
// Fifteen characters are read: a number that ends there is taken, one that goes on is refused. KINPUT's field holds 11.
TEST_F(Scripts, TakeADecimalNumberOnlyIfItFits32Bits) {
    constexpr const char* too_big = "number does not fit 32 bits";
    constexpr const char* too_long = "number beyond 15 characters";
    const std::pair<const char*, std::variant<std::int32_t, const char*>> cases[] = {
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", too_big},
        {"-2147483649", too_big},
        {"3000000000", too_big},
        {"99999999999", too_big},
        {"123456789h", 0x6789},
        {"000002147483647", 2147483647},
        {"-00002147483648", INT32_MIN},
        {"0000002147483648", too_long},
        {"00000000004294967296", too_long},
        {"       99999999999", too_long},
        {"-000000002147483649", too_long},
    };
    for (const auto& [number, outcome] : cases) {
        SCOPED_TRACE(number);
        const std::int32_t* const value = std::get_if<std::int32_t>(&outcome);
        const std::string shown = value ? finished : std::string("Line 2 refused: ") + std::get<const char*>(outcome);
        // The 7 stored first shows that a refused number leaves the variable alone, and INTW2
        // becomes 1 only if the run got past the number.
        play(std::string("MOV,INTW1,7|MOV,INTW1,") + number + "|MOV,INTW2,1",
             keys(expect_row_23(20, shown.c_str()), space));
        EXPECT_EQ(script.INTW[1], value ? *value : 7);
        EXPECT_EQ(script.INTW[2], value != nullptr);

        // Longer numbers cannot be typed into the field of KINPUT.
        if (std::string_view(number).size() > 11) continue;
        // KINPUT does not end the run over a bad number: it empties the field and asks again. The
        // 7 typed then gives the same result as the refused MOV above.
        const Script asked_again = keys([this] { EXPECT_EQ(at(5, 5), ""); }, "7", enter);
        play("KINPUT,5,5,INTW1",
             keys(number, enter, value ? Script{} : asked_again, expect_row_23(20, finished), space));
        EXPECT_EQ(script.INTW[1], value ? *value : 7);
        EXPECT_EQ(script.INTW[0], 0);
    }
}

TEST_F(Scripts, WaitPastWholeSecondsAndTellTheTime) {
    // TIMGET fills six variables, so 57 is the last place it can start from.
    play("TIMGET,INTW0|WAIT,0|WAIT,-5|WAIT,20|TIMGET,INTW57|BEEP,2");
    EXPECT_EQ(std::vector(&script.INTW[0], &script.INTW[5]), (std::vector{0x98, 0x04, 0x15, 0x09, 0x30}));
    // The seconds are stored with one decimal digit in each half byte, so adding 0x22 means 22
    // seconds; the sum holds only while no digit carries. The three waits together ask for 20.
    EXPECT_EQ(script.INTW[62], script.INTW[5] + 0x22);
    EXPECT_EQ(visit.technician.tones.size(), 4U);
}

TEST_F(Scripts, RefuseAStatementWholeAndEndTheRun) {
    // Ranges are checked up to their last variable: RUN,INTW61,3,0 would need INTW63. GOSUB,TOP
    // calls itself until the stack is full. DIV,INTW1,-1 overflows because INTW1 holds the
    // smallest number, which has no positive counterpart.
    const std::pair<const char*, const char*> cases[] = {
        {"MOV,INTW63,1", "variable outside 0 to 62"},
        {"MOV,FLOW1,FLOW-1", "variable outside 0 to 62"},
        {"KEY,INTW4294967296", "variable outside 0 to 62"},
        {"PUTRAMW,0,63", "variable outside 0 to 62"},
        {"GETRAMB,INTW99,0", "variable outside 0 to 62"},
        {"TIMGET,INTW58", "variable outside 0 to 62"},
        {"SIO,0Ah,0,RCV,2,INTW62", "variable outside 0 to 62"},
        {"RUN,INTW61,3,0", "variable outside 0 to 62"},
        {"SIO,0Ah,0,RCV,255", "count beyond the buffers"},
        {"RUN,-1", "count beyond the buffers"},
        {"RUN,INTW0,-1,2", "count beyond the buffers"},
        {"GOSUB,TOP", "GOSUB stack is full"},
        {"RETURN", "RETURN without GOSUB"},
        {"DIV,INTW1,0.9", "division by zero"},
        {"DIV,FLOW1,FLOW0", "division by zero"},
        {"DIV,INTW1,-1", "division overflows"},
        {"LOGE,FLOW0", "logarithm outside its domain"},
        {"SQRT,FLOW1", "root outside its domain"},
        {"ADD,INTW1,FLOW1", "FLOW does not fit an INTW"},
        {"AND,INTW1,4294967296", "number does not fit 32 bits"},
        {"PUTRAMB,0,-2147483649", "number does not fit 32 bits"},
        {"LDSP,0,99999999999,x", "number does not fit 32 bits"},
        {"KINPUT,0,99999999999,INTW1", "number does not fit 32 bits"},
        {"PUTRAMW,0,4294967296", "number does not fit 32 bits"},
        {"PUTRAMB,0,xxxxxxxxx12345678", "number beyond 15 characters"},
        {"IF,123456789012,<,0,TOP", "number beyond 11 characters"},
    };
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(text);
        play(std::string(":TOP|MOV,INTW1,-2147483648|MOV,FLOW1,-3000000000|") + text + "|MOV,INTW1,0",
             keys([this, why = reason] { EXPECT_EQ(at(20, 23), std::string("Line 4 refused: ") + why); }, space));
        EXPECT_TRUE(visit.exit);
        EXPECT_EQ(script.INTW[1], INT32_MIN);
        // The first element is untouched, so no command was laid down for sending before the
        // refusal.
        EXPECT_EQ(camterm::wire_tx_buffer[0], 0xFFFF);
    }
}

TEST_F(Scripts, ReportALinkFailureOnceAndGoOnOrEndThePass) {
    // Each row gives the statement, what INTW1 holds after the failure and whether the next line
    // still runs. GETEEPW and RUN end the pass; the others go on. GETRAMW alone changes its
    // variable although nothing was read.
    const std::tuple<const char*, int, bool> cases[] = {
        {"SET,0,1,2,3", 5, true},         {"DAT,0,1", 5, true},          {"GETRAMW,INTW1,0", 0x1B1B, true},
        {"PUTRAMB,0,1", 5, true},         {"PUTRAMD,0,1", 5, true},      {"PUTEEPW,0,1", 5, true},
        {"SIO,9,0,RCV,1,INTW1", 5, true}, {"GETEEPW,INTW1,0", 5, false}, {"COM,9,0|RUN,1,INTW1", 5, false},
    };
    for (const auto& [text, value, goes_on] : cases) {
        SCOPED_TRACE(text);
        // KEY holds the script until the camera is unplugged. One space then takes the message
        // away, so a second report of the same failure would stand where the finishing line is
        // expected.
        play(std::string("KEY|MOV,INTW1,5|") + text + "|MOV,INTW2,1",
             keys([&] { camera.plugged = false; }, space, expect_row_23(20, "Communication error"), space));
        EXPECT_EQ(at(20, 23), finished);
        EXPECT_EQ(script.INTW[1], value);
        EXPECT_EQ(script.INTW[2], goes_on);
    }
}

TEST_F(Scripts, VerifyOnlyWhatWasReadBack) {
    // Gives INTW0 as the statement leaves it: 0 when the word read back agrees, 255 when it does
    // not or could not be read. The 7 put in first would show that no verdict was given.
    const auto verdict = [&](const char* statement) {
        play(std::string("MOV,INTW0,7|MOV,INTW1,1234h|") + statement);
        EXPECT_EQ(at(20, 23), finished);
        return script.INTW[0];
    };
    EXPECT_EQ(verdict("EEPWVW,5,1"), 0);
    EXPECT_EQ(verdict("EEPWV,5,1"), 0);
    // Only the command byte has been sent at this point, so the word is taken from the tool's own
    // buffer. Word 5 is verified first with the same value: its reading must not be taken for that
    // of word 6, which fails.
    camera.breaks_off = [](const Frame& so_far) { return so_far == Frame{0x0A} && camterm::wire_tx_buffer[1] == 6; };
    EXPECT_EQ(verdict("EEPWVW,5,1|EEPWVW,6,1"), 255);
    EXPECT_EQ(verdict("EEPWVH,6,1"), 255);
    // EEPWVH could not read the other half of the word, so it must not write at all.
    EXPECT_EQ(camera.frames, Frames{});
    camera.garble = [](std::uint8_t byte) -> std::uint8_t { return byte & 0xFE; };
    // The garbling clears the lowest bit, which 1234h does not have set in either byte; 1235h
    // comes back as 1234h and is found wrong.
    EXPECT_EQ(verdict("MOV,INTW1,1235h|EEPWVW,5,1"), 255);
}

TEST_F(Scripts, TellOfAFailedWriteThatCannotBeReadBack) {
    put_file("MODEL.CFG", "EW=02\n");
    // Without ER there is nothing to compare, so a write that goes through leaves INTW0 at 7,
    // saved in INTW1 before the second write fails and sets 255.
    play("MOV,INTW0,7|EEPWVW,5,1|MOV,INTW1,INTW0|KEY|EEPWVW,5,1", keys([&] { camera.plugged = false; }, space));
    EXPECT_EQ(script.INTW[1], 7);
    EXPECT_EQ(script.INTW[0], 255);
}

TEST_F(Scripts, TakeAMessageAwayAfterItsKey) {
    const Script blank = keys(expect_row_23(0, ""), space);
    // The first blank check stands at the second KEY, after the failure message, and the other at
    // the first KEY of the next pass, after the finishing line.
    play("KEY|PUTEEPW,0,1|KEY", keys([&] { camera.plugged = false; }, space, space, blank, "r", blank));
}

TEST_F(Scripts, RepeatTheirPassesWithTheVariablesKept) {
    // REP counts its three rounds anew in the second pass while INTW1 goes on from 3 to 6.
    play("REP,3|ADD,INTW1,1", keys(expect_row_23(17, finished), "r", "x"));
    EXPECT_EQ(script.INTW[1], 6);
    play("ADD,INTW1,1|GO,Loop|:LOOP|END", keys(expect_row_23(20, finished), "R", esc));
    EXPECT_EQ(script.INTW[1], 2);
    EXPECT_TRUE(visit.exit);
}

TEST_F(Scripts, AreReadAnewAtEachPassAndKeepOnlyTheModeFlagsBetweenRuns) {
    // MOD comes last, so it can only affect a later run: the first stops at "Hit Any Key !!", the
    // second goes straight to its end. Variables start anew with a run but last over R, so the new
    // file adds 10 to 1 and gives 11; kept from the first run, they would give 12. Once the file
    // is gone, the tool returns to the main menu.
    put_file("MODEL.RTS", lines("ADD,INTW1,1|COM,0Ch|RUN|MOD,1"));
    run(keys(
        "3", expect_row_23(20, "Hit Any Key !!"), space, space, "3", expect_row_23(20, finished),
        [] { put_file("MODEL.RTS", lines("ADD,INTW1,10|KEY|GO,X")); }, "r",
        [] { std::filesystem::remove("MODEL.RTS"); }, space, expect_row_23(25, "Enter operate #"),
        [] { EXPECT_EQ(script.INTW[1], 11); }, "3", expect_row_23(25, "Enter operate #")));
}

}  // namespace

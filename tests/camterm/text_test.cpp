// Fields, numbers, the three kinds of file, and the input field.
#include <gtest/gtest.h>

#include "camterm/page_file.h"
#include "camterm/text_util.h"
#include "camterm/tool_console.h"
#include "tests/camterm/bench.h"

namespace {

using namespace camterm;
using namespace test;
using namespace std::string_view_literals;

// A byte 0x81 claims the byte after it, whatever that is. In "\x81,X,Y" it swallows the first
// comma, so field 0 is "\x81,X"; in "\x81\x81,Y" the second 0x81 is already spent as a trail byte
// and the comma separates again. Even a carriage return is swallowed this way, while elsewhere CR
// and a null byte end the line. A field past the end is empty, and spaces stay in the field.
TEST(Fields, SplitAtCommasAndSemicolonsButNeverInsideACharacter) {
    const std::tuple<std::string_view, int, std::string_view> cases[] = {
        {"SET,1A,2;3", 0, "SET"}, {"SET,1A,2;3", 2, "2"},  {"SET,1A,2;3", 3, "3"},      {"SET,1A,2;3", 4, ""},
        {"A,,B", 1, ""},          {"A, b \r\n", 1, " b "}, {"A\0,B"sv, 1, ""},          {"\x81,X,Y", 0, "\x81,X"},
        {"\x81,X,Y", 1, "Y"},     {"\x81\x81,Y", 1, "Y"},  {"A,\x81\rZ", 1, "\x81\rZ"}, {"A,\x81", 1, "\x81"},
    };
    for (const auto& [line, k, field] : cases) EXPECT_EQ(find_field(line, k), field) << line << ' ' << k;
}

// The 32-bit parser reads 15 characters and the floating one 11: a number whose whole part goes on past them is cut,
// and gives nothing.
TEST(Numbers, AreDecimalOrSixteenBitHexadecimal) {
    // The columns are the text, then what parse_int, parse_long and parse_double make of it. A
    // final h makes a number hexadecimal and keeps its low 16 bits as a signed word: 186A0h leaves
    // 86A0h, which is -31072. With a space after the h, "10h " is decimal 10. parse_int wraps
    // decimals too, so 4294967297, which is 65536 squared plus 1, gives 1, but it wants the number
    // at the start, where the other two skip the letters of "abc-12.75x".
    const std::tuple<const char*, int, std::optional<std::int32_t>, std::optional<double>> cases[] = {
        {"", 0, 0, 0},
        {"h", 0, 0, 0},
        {"1Fh", 31, 31, 31},
        {" -10H", -16, -16, -16},
        {"FFFFh", -1, -1, -1},
        {"186A0h", -31072, -31072, -31072},
        {"123456789ABCDEF012345h", 0x2345, 0x2345, 0x2345},
        {"0x10h", 0, 0, 0},
        {"10h ", 10, 10, 10},
        {"100000", -31072, 100000, 100000},
        {"abc-12.75x", 0, -12, -12.75},
        {"1-2", 1, 1, 1},
        {"-.5e3", 0, 0, -0.5},
        {"xxxxxxxxx12345678", 0, std::nullopt, std::nullopt},
        {"xxxxxxxxxxxxxx-5", 0, std::nullopt, 0},
        {"-2147483648.123456", 0, INT32_MIN, -2147483648},
        {"12345.678901", 12345, 12345, 12345.6789},
        {"4294967297", 1, std::nullopt, 4294967297},
        {"123456789012", 6676, std::nullopt, std::nullopt},
    };
    for (const auto& [text, word, whole, floating] : cases) {
        EXPECT_EQ(parse_int(text), word) << text;
        EXPECT_EQ(parse_long(text).value, whole) << text;
        EXPECT_EQ(parse_double(text), floating) << text;
    }
}

TEST(Text, IsCopiedAndCutWithoutSplittingACharacter) {
    // The two-byte character would begin in the last of four places, so a space fills that place
    // instead. In the next case the pair fits exactly and only the z is lost.
    EXPECT_EQ(copy_dbcs("abc\x82\xA0", 4), "abc ");
    EXPECT_EQ(copy_dbcs("ab\x82\x82z", 4), "ab\x82\x82");
    EXPECT_EQ(copy_dbcs("a\0b"sv, 4), "a");
    EXPECT_EQ(mid_string("camera", 3, 4), "mera");
    EXPECT_EQ(left_string("camera", 3), "cam");
    EXPECT_EQ(right_string("camera", 2), "ra");
    // Positions count from 1, so five characters from position 3 would need a seventh in "camera".
    // A range that does not fit ends the program rather than being shortened.
    EXPECT_THROW(mid_string("camera", 3, 5), platform::ProgramExit);
    EXPECT_THROW(left_string("camera", 0), platform::ProgramExit);
    EXPECT_THROW(right_string("camera", 7), platform::ProgramExit);
    // The search starts at the m, passing over the first a, yet the result counts from the start
    // of the whole string. Zero means not found, also for a start outside the string.
    EXPECT_EQ(find_string(3, "camera", "a"), 6);
    EXPECT_EQ(find_string(0, "camera", "a"), 0);
    EXPECT_EQ(find_string(9, "camera", "a"), 0);
}

TEST(Definition, TakesEachValueFromItsColumn) {
    const ModelDefinition expected{.RR{9, 0, 0, 0, 0, 0, 0, 0, 0, 0x99},
                                   .RW{0, 0x11},
                                   .ER = 0xA,
                                   .EW = 2,
                                   .EM = 0x7F,
                                   .TA = 0x180,
                                   .TC = 0x10,
                                   .REF = 0xC};
    // The second RR0 overrides the first, and text behind a value is ignored. EW keeps only the
    // low part of 10002.
    EXPECT_EQ(parse_definition("RR0=01\nRR0=09\nRR9:99\nRW1=11 write\nER=0a\nEW=10002\nEM 7F\nTA= 180\nTC=+10\nREF=0C"),
              expected);
    // A single semicolon in front hides ER, but after 254 of them it is read as if it began a
    // line: long lines are taken in pieces of that length.
    EXPECT_EQ(parse_definition(std::string(254, ';') + "ER=0A").ER, 0x0A);
    for (const char* nothing : {";ER=0A", "er=0A", " ER=0A", "ER 0A", "RRA=09", "RR", "RR0", "EM\n7F", "TA=0x180"})
        EXPECT_EQ(parse_definition(nothing), ModelDefinition{}) << nothing;
}

const std::string page_line = "5A,3C,00,01,02,03,04,05,06,07,08,09,0A,0B,0C,FF,\n";

TEST(PageFile, IsReadByColumnsAndRefusedIfALineIsUnsound) {
    EXPECT_EQ(parse_page_file("5a 3c 00 01 02 03 04 05 06 07 08 09 0a 0b 0c ff"),
              (std::vector<std::uint8_t>{0x5A, 0x3C, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0xFF}));
    EXPECT_EQ(parse_page_file(page_file_text({}) + "the seventeenth line"), std::vector<std::uint8_t>(256));
    // The three bad second lines are one whose sixteenth byte has a single digit, an empty one,
    // and one with a G. The sound line before them does not save the file: the result is nullopt,
    // not sixteen bytes.
    for (const std::string& line : {page_line.substr(0, 46), std::string("\n"), "5G" + page_line.substr(2)})
        EXPECT_EQ(parse_page_file(page_line + line), std::nullopt) << line;
}

TEST(PageFile, TurnsIntoAWordFileAndBack) {
    // Sixteen bytes make words 0000 to 0007. The odd 33 has no partner on its line and is dropped,
    // so 44 starts word 0009.
    const std::string words = page_file_to_word_file(page_line + "11,22,33\n" + "44;55");
    EXPECT_EQ(words, "0000,5A3C\n0001,0001\n0002,0203\n0003,0405\n0004,0607\n0005,0809\n0006,0A0B\n0007,0CFF\n"
                     "0008,1122\n0009,4455\n");
    // The single digit 6 fills the first half of its word and leaves the second empty, hence
    // "6,,". Reading stops at "end", so 7777 does not appear.
    EXPECT_EQ(word_file_to_page_file(words + "000A,6\nend\n000B,7777\n"), page_line + "11,22,44,55,6,,");
}

// The initial text is cut to five characters and the cursor starts behind it. In a full field each
// typed character pushes the last one out: X before the D gives ABCXD, then Y gives ABCYX. The
// arrows step over a two-byte character as a whole. Leaving by any key here but Enter gives back
// the initial text, whatever was typed.
TEST(InputField, Edits) {
    constexpr Press ctrl_g{7};
    const struct {
        const char* initial;
        Script typed;
        int key;
        const char* text;
    } cases[] = {
        {"ABCDEFG", keys(left, left, backspace, enter), 0, "ABDE"},
        {"ABCDE", keys(left, left, backspace, ctrl_g, enter), 0, "ABE"},
        {"ABCDE", keys("X", ctrl_g, enter), 0, "ABCDX"},
        {"ABCDE", keys(left, left, "XY", enter), 0, "ABCYX"},
        {"ABCDE", keys(left, right, ctrl_g, enter), 0, "ABCD"},
        {"", keys(left, backspace, right, "\t\x81\xB1", enter), 0, "\xB1"},
        {"A\x82\xA0", keys(left, "x", enter), 0, "Ax\x82\xA0"},
        {"\x82\xA0Z", keys(left, left, right, "x", enter), 0, "\x82\xA0xZ"},
        {"A\x82", keys(left, right, "x", enter), 0, "A\x82x"},
        {"AB", keys("C", esc), key_esc, "AB"},
        {"AB", keys(backspace, down), key_down, "AB"},
    };
    camterm_bench::Bench bench;
    for (const auto& [initial, typed, key, text] : cases) {
        Input input{};
        bench.call([&input, first = initial] { input = input_field(3, 4, first, 5); }, typed);
        EXPECT_EQ(input.key, key) << text;
        EXPECT_EQ(input.text, text);
    }
    // After Left and Backspace the B is gone and the cursor must stand on the C, which the step in
    // the script reads from the screen while the field waits.
    bench.call([] { input_field(3, 4, "ABC", 5); },
               keys(left, backspace, [] { EXPECT_EQ(read_screen_char(), 'C'); }, enter));
    EXPECT_EQ(bench.at(0, 4), "   AC");
}

}  // namespace

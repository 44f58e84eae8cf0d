// Texts in two languages, and the lines that fixed screens are made of.
#pragma once

#include <string_view>

namespace core {

enum class Language { english, japanese };

struct Text {
    constexpr Text(const char* in_english, const char* in_japanese) : english(in_english), japanese(in_japanese) {}

    const char* english;
    const char* japanese;
};

// A text that reads the same in every build: a title, a heading, or a line of a program without a Japanese build.
constexpr Text as_is(const char* text) { return {text, text}; }

// The text in the running program's language.
std::string_view wording(Text text);

enum class ColourRole { background, blue, red, magenta, green, cyan, yellow, white };
using enum ColourRole;

struct Line {
    int row;
    ColourRole role;
    Text text;
    int column = 1;
};

}  // namespace core

// The names of switches, LCD segments, states, film speeds and steps.
#pragma once

#include <string_view>

namespace dlcheck {

// The fixed size makes one name too many a compile error, but one too few would leave an empty
// name at the end.
constexpr std::string_view switch_names[19] = {
    "Main SW",       "Barrel SW", "Pre-release SW", "Release SW",      "Manual U turn SW",
    "Flash mode SW", "Mode SW",   "Zooming up SW",  "Zooming down SW", "Back door SW",
    "Encoder 0",     "Encoder 1", "Encoder 2",      "Encoder 3",       "Free sprocket SW",
    "DX-2",          "DX-3",      "DX-4",           "ISO value"};

// In the order of the segment flags, since `lcd_segment_walk` uses one index for both. All are
// padded to the same width.
constexpr std::string_view lcd_segment_names[24] = {
    "SB cancel        ", "Pre-flash        ", "Full flash       ", "B.C.             ", "AUTO             ",
    "Counter frame    ", "R.numeral  mid   ", "R.numeral upper  ", "R.numeral L-left ", "R.numeral L-right",
    "R.numeral U-right", "R.numeral lower  ", "R.numeral U-left ", "L.numeral U-right", "L.numeral L-right",
    "L.numeral  mid   ", "2nd Selftimer    ", "L.numeral lo & up", "L.numeral L-left ", "1st Selftimer    ",
    "Mountain  mark   ", "AF zone, lower   ", "AF zone, upper   ", "AF frame         "};

// Index 0 is ON and index 1 is OFF, so a bool that is true picks OFF.
constexpr std::string_view on_off_texts[2] = {"  ON ", " OFF "};

// Each text is six characters wide, so that one covers another at the same place.
constexpr std::string_view iso_texts[7] = {"    64", "   100", "   200", "   400", "  1000", "  1600", "NON DX"};

// The index is the step number less one: index 10 gives " 11".
constexpr std::string_view step_number_texts[22] = {"  1", "  2", "  3", "  4", "  5", "  6", "  7", "  8",
                                                    "  9", " 10", " 11", " 12", " 13", " 14", " 15", " 16",
                                                    " 17", " 18", " 19", " 20", " 21", " 22"};

}  // namespace dlcheck

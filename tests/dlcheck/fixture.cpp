/*
 * Spells the frames that the simulated camera has received as short text, and makes the steps that
 * compare this text, or the screen, with what a test expects. Building a step checks nothing; it
 * looks when the script reaches it. The frame steps share one position in the camera's list, which
 * new_frames moves on, so each sees only what came after the one before.
 */
#include "tests/dlcheck/fixture.h"

namespace test::dl {
namespace {

using platform::format;

// The address is the low four bits of the first byte followed by the second: 2F F5 0F is told as
// "FF5=15". A frame too short for its kind throws from at().
std::string told(const sim::Frame& frame) {
    if (frame == sim::Frame{0x60}) return "run ";
    if (frame == sim::Frame{0x80}) return "leave ";
    const int address = (frame.at(0) & 0x0F) << 8 | frame.at(1);
    switch (frame[0] >> 4) {
        case 2: return format("%03X=%d ", address, frame.at(2));
        case 3: return format("%03X:=%d ", address, frame.at(2));
        case 4: return format("%03X? ", address);
        default: return format("%03X?? ", address);
    }
}

}  // namespace

std::string Fixture::new_frames(bool with_pauses) {
    std::string text;
    for (; frames_told_ < camera.frames.size(); ++frames_told_) {
        // Adding half a quarter before the division rounds to the nearest: 124 ms gives 0 and is
        // not told, 125 ms gives "+250".
        const auto quarters = static_cast<int>((camera.gaps[frames_told_] + 125ms) / 250ms);
        if (with_pauses && quarters > 0) text += format("+%d ", 250 * quarters);
        text += told(camera.frames[frames_told_]);
    }
    // Pair 4 is 36 and 100. The three frames must stand side by side in one call's text; a told
    // pause between them keeps them spelled out.
    for (int pair = 1; pair <= 17; ++pair) {
        const std::string run = format("1E0:=%d 1DE:=%d run", 32 + pair, 96 + pair);
        for (std::size_t at = 0; (at = text.find(run, at)) != std::string::npos;)
            text.replace(at, run.size(), format("F%d", pair));
    }
    return text;
}

Step Fixture::sent(const std::string& frames) {
    return [=, this] { EXPECT_EQ(new_frames(), frames); };
}

Step Fixture::sent_with_pauses(const std::string& frames) {
    return [=, this] { EXPECT_EQ(new_frames(true), frames); };
}

Step Fixture::forget_frames() {
    return [this] { frames_told_ = camera.frames.size(); };
}

Step Fixture::reads(int row, int column, const std::string& text, int colour) {
    return [=, this] {
        // The padding lets a short row be cut to the text's length, and lets expected blanks match
        // beyond its end.
        EXPECT_EQ((visit.row(row, column) + std::string(80, ' ')).substr(0, text.size()), text) << visit.picture();
        // Only the colour of the first character is checked.
        EXPECT_EQ(visit.colour(column, row), colour) << text;
    };
}

Step Fixture::shows(const std::string& text) {
    return [=, this] { EXPECT_TRUE(visit.shows(text)) << text << '\n' << visit.picture(); };
}

Step Fixture::at_main_menu() { return reads(4, 26, "********   Menu   ********", cyan); }

Script Fixture::connect() { return keys(choose(3), choose(3), sent(connection_frames)); }

std::string eeprom_read(int address) { return format("1E8:=%d F2 1E6?? 1EA?? ", address); }

std::string eeprom_write(int address, int value) {
    // The value goes out high byte first: 300 becomes 1 and 44.
    return format("1E8:=%d 1E6:=%d 1EA:=%d F1 ", address, value / 256, value % 256);
}

std::string times(int count, const std::string& frames) {
    std::string text;
    while (count-- > 0) text += frames;
    return text;
}

}  // namespace test::dl

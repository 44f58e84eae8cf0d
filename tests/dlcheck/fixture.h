// The bench as a test fixture, with steps that look at the screen and at the wire.
#pragma once

#include <gtest/gtest.h>

#include "tests/dlcheck/bench.h"

namespace test::dl {

class Fixture : public testing::Test, public Bench {
protected:
    // The frames received since the last call. A cell is written "FF4=2" and read "FF4?"; a byte is written
    // "1FC:=0" and read "1E4??". The three frames that run pair n of the sample file are "Fn".
    std::string new_frames(bool with_pauses = false);

    Step sent(const std::string& frames);
    // A pause before a frame is "+500", in milliseconds, to the nearest quarter of a second.
    Step sent_with_pauses(const std::string& frames);
    Step forget_frames();
    // The text stands at that place, in that colour.
    Step reads(int row, int column, const std::string& text, int colour);
    Step shows(const std::string& text);
    Step at_main_menu();
    // Opens the connection through a menu that sends nothing of its own.
    Script connect();

private:
    std::size_t frames_told_ = 0;
};

enum Colour { green = 2, cyan, red, magenta, brown, grey };

// The frames of the mailbox's two EEPROM operations.
std::string eeprom_read(int address);
std::string eeprom_write(int address, int value);

std::string times(int count, const std::string& frames);

inline const std::string version_frames = "1E0:=0 1DE:=21 run 1E4?? ";
inline const std::string connection_frames = version_frames + "F4 1FC:=0 ";
inline const std::string reset_ports = "FF3=8 FF5=15 FDE:=255 FEE:=0 FF4=2 ";
inline const std::string ad_conversion = "F5 102? 101? ";
inline const std::string ae_measurement = "1FA=1 F7 018?? 01A?? 01E?? 020?? 022?? ";
inline const std::string prepared_ae_measurement = "F17 04A?? FDE:=255 FEE:=0 FF8? 04A:=16 01C:=2 " + ae_measurement;

}  // namespace test::dl

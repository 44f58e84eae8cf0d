/*
 * Translates register accesses of the two parallel boards into line levels. The boards store only
 * what the PC wrote; reads combine that with the camera's levels passed in, and every write
 * returns the PC's lines as they now stand.
 */
#include "sim/boards.h"

namespace sim {
namespace {

// Bits of the 8255's control word.
constexpr std::uint8_t mode_set = 0x80;
constexpr std::uint8_t a_is_input = 0x10;
constexpr std::uint8_t upper_c_is_input = 0x08;
constexpr std::uint8_t b_is_input = 0x02;
constexpr std::uint8_t lower_c_is_input = 0x01;

// Pins that nothing drives are pulled up, so a program that forgets to mask them goes wrong here too.
constexpr std::uint8_t pin(bool level, int number) { return level ? 0xFF : ~(1 << number); }

}  // namespace

std::uint8_t InterfaceBoard::read(int reg, CameraLines lines) const {
    switch (reg) {
        case 0: return control_ & a_is_input ? 0xFF : port_a_;
        // Data is bit 0 and the clock bit 2; the rest read 1. Data low with the clock high gives
        // 0xFE.
        case 1: return control_ & b_is_input ? pin(lines.data, 0) & pin(lines.clock, 2) : 0;
        case 2:
            return (control_ & upper_c_is_input ? 0xF0 : port_c_ & 0xF0) |
                   (control_ & lower_c_is_input ? pin(lines.busy, 0) & 0x0F : port_c_ & 0x0F);
        default: return 0xFF;
    }
}

PcLines InterfaceBoard::write(int reg, std::uint8_t value) {
    if (reg == 0) port_a_ = value;
    if (reg == 2) port_c_ = value;
    // A control word also clears the output latches; a value without bit 7 changes nothing.
    if (reg == 3 && value & mode_set) control_ = value, port_a_ = port_c_ = 0;
    // As an input port A reads 0xFF, so data and control are high until the program makes it an
    // output.
    const std::uint8_t a = read(0, {});
    return {
        .data = (a & 0x01) != 0, .control = (a & 0x02) != 0, .hold = !(control_ & upper_c_is_input) && port_c_ & 0x80};
}

std::uint8_t PrinterPort::read(int reg, CameraLines lines) const {
    // A high data line clears bit 7. With all lines low this is 0xF7 & 0xBF & 0xFF = 0xB7.
    return reg == 0 ? data_ : pin(lines.busy, 3) & pin(lines.clock, 6) & pin(!lines.data, 7);
}

PcLines PrinterPort::write(int reg, std::uint8_t value) {
    if (reg == 0) data_ = value;
    // Writing 0x01 pulls data low and leaves control high.
    return {.data = !(data_ & 0x01), .control = !(data_ & 0x02)};
}

}  // namespace sim

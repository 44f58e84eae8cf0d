/*
 * Models the registers through which a program drives the camera's lines. A write stores the value
 * and, with the interface box fitted, turns it into the levels at the camera's plug; a read of
 * modem status turns the camera's lines back into input bits. Both directions depend on the stored
 * modem control and line control, since loopback cuts the plug off and the box answers only while
 * break is set.
 */
#include "sim/serial_port.h"

namespace sim {
namespace {

constexpr int line_control_register = 3;
constexpr int modem_control_register = 4;
constexpr int modem_status_register = 6;

constexpr std::uint8_t set_break = 0x40;

// Modem control.
constexpr std::uint8_t dtr = 0x01;
constexpr std::uint8_t rts = 0x02;
constexpr std::uint8_t out1 = 0x04;
constexpr std::uint8_t out2 = 0x08;
constexpr std::uint8_t loopback = 0x10;

// The inputs fill the upper four bits, so DSR alone gives 0x20 and all four give 0xF0. The lower
// four stay zero.
constexpr std::uint8_t status(bool cts, bool dsr, bool ri, bool dcd) {
    return cts << 4 | dsr << 5 | ri << 6 | dcd << 7;
}

}  // namespace

bool SerialPort::break_on() const { return line_control_ & set_break; }

std::uint8_t SerialPort::read(int reg, CameraLines lines, bool camera_plugged) const {
    if (fitting == Fitting::missing) return 0xFF;
    switch (reg) {
        case line_control_register: return line_control_;
        case modem_control_register: return modem_control_;
        case modem_status_register: return modem_status(lines, camera_plugged);
        default: return 0;
    }
}

std::optional<PcLines> SerialPort::write(int reg, std::uint8_t value) {
    if (reg == line_control_register) line_control_ = value;
    if (reg == modem_control_register) modem_control_ = value & 0x1F;
    // The registers are stored before this test, so a bare port still reads back what was written
    // to it.
    if (fitting != Fitting::with_interface_box) return std::nullopt;
    if (modem_control_ & loopback) return PcLines{.data = false, .control = false, .hold = false};
    return PcLines{.data = (modem_control_ & rts) != 0, .control = (modem_control_ & dtr) != 0, .hold = break_on()};
}

// The box lives on the break line, and pulls up the inputs that no camera drives.
// It ties DSR high, so a program that forgets to mask it goes wrong here.
std::uint8_t SerialPort::modem_status(CameraLines lines, bool camera_plugged) const {
    // Loopback is tested before the fitting, because the outputs then feed the inputs inside the
    // port: RTS shows as CTS, DTR as DSR, OUT1 as RI and OUT2 as DCD.
    if (modem_control_ & loopback)
        return status(modem_control_ & rts, modem_control_ & dtr, modem_control_ & out1, modem_control_ & out2);
    if (fitting == Fitting::bare) return 0;
    if (!break_on()) return status(false, true, false, false);
    return camera_plugged ? status(lines.data, true, lines.clock, lines.busy) : status(true, true, true, true);
}

}  // namespace sim

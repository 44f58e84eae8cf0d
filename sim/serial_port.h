// A serial port's handshake lines, with the interface box that leads them to a camera.
#pragma once

#include <optional>

#include "sim/camera.h"

namespace sim {

// Registers count from the port's first, so that line control is 3, modem control 4 and modem status 6.
// RTS is the PC's data line, DTR its control line and break its hold; CTS is the camera's data, RI its clock
// and DCD its busy line.
class SerialPort {
public:
    enum class Fitting { missing, bare, with_interface_box };

    explicit SerialPort(Fitting fitted) : fitting(fitted) {}

    Fitting fitting;

    bool break_on() const;
    std::uint8_t read(int reg, CameraLines lines, bool camera_plugged) const;
    // The lines at the camera's plug, if this port leads there.
    std::optional<PcLines> write(int reg, std::uint8_t value);

private:
    std::uint8_t modem_status(CameraLines lines, bool camera_plugged) const;

    std::uint8_t line_control_ = 0;
    std::uint8_t modem_control_ = 0;
};

}  // namespace sim

// The two parallel ways to a camera: the interface board with its 8255, and the printer port.
#pragma once

#include "sim/camera.h"

namespace sim {

// Registers 0 to 3 are the ports A, B and C and the control word. Only mode 0 is there.
class InterfaceBoard {
public:
    std::uint8_t read(int reg, CameraLines lines) const;
    PcLines write(int reg, std::uint8_t value);

private:
    std::uint8_t control_ = 0x9B;  // after power-on every port is an input
    std::uint8_t port_a_ = 0;
    std::uint8_t port_c_ = 0;
};

// Registers 0 and 1 are data and status. The cable inverts both outputs and the camera's data line.
class PrinterPort {
public:
    std::uint8_t read(int reg, CameraLines lines) const;
    PcLines write(int reg, std::uint8_t value);

private:
    std::uint8_t data_ = 0;
};

}  // namespace sim

// The simulated bench: the PC's boards behind their ports, with one camera on the cable.
#pragma once

#include <functional>
#include <vector>

#include "sim/boards.h"
#include "sim/camera.h"
#include "sim/serial_port.h"

namespace sim {

using platform::Port;

class Bench final : public platform::Bus {
public:
    Bench(VirtualClock& clock, Camera& camera) : clock_(clock), camera_(camera) {}

    // Is told of every write, for a test that looks at the wire.
    std::function<void(Port, std::uint8_t)> on_write;
    bool interrupts_held = false;
    int guards_taken = 0;
    SerialPort com1{SerialPort::Fitting::with_interface_box};
    SerialPort com2{SerialPort::Fitting::missing};

    std::optional<std::string> claim(platform::PortRange range) override;
    // Touching a port that was not claimed would kill the program on a real PC; here it throws.
    std::uint8_t in(Port port) override;
    void out(Port port, std::uint8_t value) override;
    void hold_interrupts(bool held) override { interrupts_held = held, guards_taken += held; }

private:
    Duration access(Port port);

    VirtualClock& clock_;
    Camera& camera_;
    std::vector<platform::PortRange> claimed_;
    InterfaceBoard interface_board_;
    PrinterPort printer_port_;
};

}  // namespace sim

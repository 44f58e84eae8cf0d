// A DL camera's end of the wire: its battery lid, the wake-up, and frames of bytes under its own clock.
#pragma once

#include "sim/camera.h"

namespace sim {

class DlLink : public Camera {
public:
    // The lid carries the battery, so moving it restarts the camera. It starts open, and a hand takes a moment to
    // close it.
    bool lid_open() const { return lid_open_; }
    void set_lid_open(bool open);

protected:
    virtual std::uint8_t read_cell(int address) = 0;
    virtual void write_cell(int address, std::uint8_t value) = 0;
    // Runs the function in the mailbox, and says how long that keeps the camera busy.
    virtual Duration execute() = 0;

private:
    Task<> firmware() final;
    Task<> wake_up();
    Task<> serve_frame();
    Task<bool> offer_byte(Duration patience);
    Task<std::uint8_t> shift_byte(std::uint8_t outgoing);

    bool lid_open_ = true;
};

}  // namespace sim

// The camera on the serial port's interface box: RAM, an EEPROM, and a light meter that wants adjusting.
//
//   p9 offset           a RAM byte of page p, 0 to 2, comes back      p1 offset value       is written
//   0A address          an EEPROM word comes back, high byte first    02 address high low   is written
//   0C                  takes the meter's gain and offset from the EEPROM into use
//   30                  measures: the sensor's count and the reading in 1/16 LV come back
#pragma once

#include <array>

#include "sim/camera.h"

namespace sim {

class WireCamera final : public Camera {
public:
    // EEPROM words: reading = count * gain / 256 + offset.
    static constexpr int gain_word = 0x10;
    static constexpr int offset_word = 0x11;

    WireCamera();

    std::array<std::uint8_t, 0x300> ram{};
    std::array<std::uint16_t, 0x100> eeprom{};
    double light_level = 12;
    // Is asked before each byte, with what has come of the frame so far. If it says so, the camera
    // drops its busy line in the middle of that byte and forgets the frame.
    std::function<bool(const Frame&)> breaks_off;
    // What the bytes have taken of the wire: for each, the gap before the offer that the PC took, the PC's wait on
    // it, and the bits.
    Duration time_on_wire{};

    void follow(const platform::Screen& screen) override;

    int meter_reading() const;

private:
    Task<> firmware() override;
    Task<> serve_frame();
    Task<bool> offer_byte(Duration patience);
    Task<std::optional<std::uint8_t>> exchange_byte(std::uint8_t outgoing, Duration patience);

    // Carries out the frame and returns the reply.
    Frame execute();
    void refresh();
    int sensor_count() const;

    Frame frame_;
    int gain_ = 0;
    int offset_ = 0;
};

}  // namespace sim

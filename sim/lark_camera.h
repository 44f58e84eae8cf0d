// What the four Lark cameras have in common: their memories, the instruments in front of them, and the way they clock
// a byte. A falling control line resets them.
#pragma once

#include <cstdint>
#include <vector>

#include "sim/camera.h"

namespace sim {

class LarkCamera : public Camera {
public:
    std::vector<std::uint8_t> ram;
    std::vector<std::uint16_t> eeprom;

    // The instruments.
    double light_value = 12;
    double chart_metres = 2;

    // What can be seen from outside.
    bool in_inspection_mode = false;
    bool shutter_open = false;
    int releases = 0;
    int zone = 0;  // 0 is home
    Duration time_on_wire{};

    // Faults: hellos that go unanswered, and a command that keeps the camera busy for long.
    int hellos_to_ignore = 0;
    struct {
        int code = -1;
        Duration busy_for{};
    } slow_command;

    void follow(const platform::Screen& screen) override;

protected:
    LarkCamera(std::size_t ram_size, std::size_t eeprom_size, bool busy_level)
        : ram(ram_size), eeprom(eeprom_size), busy_level_(busy_level) {}

    // Begins when the control line has fallen. False if what followed was no hello.
    virtual Task<bool> hello() = 0;
    // The rest of the frame that began with this byte, and the work it asks for.
    virtual Task<> serve(std::uint8_t code) = 0;

    // The middle of every hello: a pulse on the data line, the PC's answer, and the data line high again.
    Task<bool> exchange_greetings();
    void set_busy(bool busy) { lines.busy = busy == busy_level_; }

    // After each of these the camera stays busy until it begins the next.
    Task<std::uint8_t> receive();
    Task<std::uint16_t> receive_word();
    Task<> reply(std::uint8_t byte);
    Task<> reply_word(std::uint16_t word);

    // An AF table holds the low bytes of the counts at rising steps, two to a word. Each carry is the first step whose
    // count has the next high byte. Returns the highest step that this count reaches.
    struct AfTable {
        int first_word;
        int first_step;
        int last_step;
        int carries[3];
    };
    int step_in(const AfTable& table, int count) const;

private:
    Task<> firmware() override;
    bool resets(PcLines before, PcLines after) const override { return before.control && !after.control; }
    Task<std::uint8_t> clock_byte(std::uint8_t outgoing);

    bool busy_level_;
};

}  // namespace sim

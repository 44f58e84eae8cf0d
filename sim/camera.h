// What every simulated camera is: firmware that runs on virtual time at the far end of six wires.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/screen.h"
#include "sim/task.h"
#include "sim/virtual_clock.h"

namespace sim {

struct PcLines {
    bool data = true;
    bool control = true;
    bool hold = false;
};

// All low is also what a board reads with no camera on it.
struct CameraLines {
    bool data = false;
    bool clock = false;
    bool busy = false;
};

using Frame = std::vector<std::uint8_t>;

class Camera {
public:
    Camera() = default;
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;
    virtual ~Camera() = default;

    bool plugged = true;
    // The frames received, oldest first, and the count of bytes begun in either direction.
    std::vector<Frame> frames;
    int bytes_moved = 0;
    // For each frame, how long after the byte before it it began; 0 for the first of a connection.
    std::vector<Duration> gaps;
    // The camera falls silent when it should begin the byte of this number (from 0), until it is restarted.
    std::optional<int> cut_at_byte;
    // Changes each byte that the camera answers.
    std::function<std::uint8_t(std::uint8_t)> garble;

    // Does what a person would on reading that screen: sets the light, places the chart, closes the lid.
    virtual void follow(const platform::Screen& screen) = 0;

    // Power off and on. The memories stay.
    void restart();
    // A cut link works again: the camera has forgotten the frame, but not the connection.
    void rejoin();

    bool hold_line_high() const { return pc.hold; }

    // The board's side of the wires.
    CameraLines sense(Duration time) {
        if (time >= wake_time_) run_until(time);
        return plugged ? lines : CameraLines{};
    }
    void drive(Duration time, PcLines levels);

protected:
    using PcLine = bool PcLines::*;
    static constexpr Duration forever = Duration::max();

    // Awaiting one of these suspends the firmware. It gives true if the line came to its level in time.
    struct Wait {
        Camera& camera;
        PcLine line;
        bool level;
        Duration patience;

        bool await_ready() const { return line && camera.pc.*line == level; }
        void await_suspend(std::coroutine_handle<> routine) const;
        bool await_resume() const { return await_ready(); }
    };

    Wait sleep(Duration length) { return {*this, nullptr, false, length}; }
    Wait until_low(PcLine line, Duration patience = forever) { return {*this, line, false, patience}; }
    Wait until_high(PcLine line, Duration patience = forever) { return {*this, line, true, patience}; }

    // Runs from power-on. When it returns, the camera is idle until it is restarted.
    virtual Task<> firmware() = 0;
    // Whether this change of the PC's lines resets the camera, whatever it is doing.
    virtual bool resets(PcLines /*before*/, PcLines /*after*/) const { return false; }

    // To be awaited before each byte: counts it, and never returns if the link is cut here.
    Task<> begin_byte();
    Duration gap_before_byte() const { return gap_; }
    void record(const Frame& frame, Duration gap);
    // For the firmware to ask as it starts: whether that is after `rejoin`, and so in mid-connection.
    bool rejoined() { return std::exchange(rejoined_, false); }
    std::uint8_t answer(std::uint8_t byte) const { return garble ? garble(byte) : byte; }
    Duration now() const { return now_; }

    PcLines pc;
    CameraLines lines;

private:
    void run_until(Duration time);
    void resume();

    Task<> running_;
    std::coroutine_handle<> suspended_;  // none before the firmware has started
    PcLine awaited_line_ = nullptr;
    bool awaited_level_ = false;
    Duration now_{};
    Duration wake_time_{};
    std::optional<Duration> last_byte_;
    Duration gap_{};
    bool rejoined_ = false;
};

}  // namespace sim

/*
 * Runs the firmware coroutine in step with the PC's accesses. A Wait suspends it and notes the
 * awaited line and a wake time; drive() resumes it when the line has its level, run_until() when
 * the time has come.
 */
#include "sim/camera.h"

namespace sim {

void Camera::restart() {
    running_ = {};
    suspended_ = {};
    awaited_line_ = nullptr;
    wake_time_ = {};
    lines = {};
    last_byte_.reset();
}

void Camera::rejoin() {
    cut_at_byte.reset();
    restart();
    rejoined_ = true;
}

void Camera::drive(Duration time, PcLines levels) {
    // The firmware first catches up under the old levels, up to the moment they change.
    run_until(time);
    if (!plugged) return;
    now_ = time;
    if (resets(std::exchange(pc, levels), levels)) restart();
    if (awaited_line_ && pc.*awaited_line_ == awaited_level_) resume();
    run_until(time);
}

void Camera::run_until(Duration time) {
    if (!suspended_) {
        running_ = firmware();
        suspended_ = running_.handle();
        wake_time_ = time;
    }
    while (wake_time_ <= time) {
        // Time is set to the planned wake, not to the PC's access, so late polling does not
        // stretch the firmware's sleeps.
        now_ = wake_time_;
        resume();
    }
}

void Camera::resume() {
    awaited_line_ = nullptr;
    // The next Wait sets this anew. If the firmware returns instead, it keeps the finished
    // coroutine from being resumed.
    wake_time_ = forever;
    suspended_.resume();
}

void Camera::Wait::await_suspend(std::coroutine_handle<> routine) const {
    camera.suspended_ = routine;
    camera.awaited_line_ = line;
    camera.awaited_level_ = level;
    camera.wake_time_ = patience == forever ? forever : camera.now_ + patience;
}

Task<> Camera::begin_byte() {
    // The first byte has no predecessor, so its gap is 0.
    gap_ = now_ - std::exchange(last_byte_, now_).value_or(now_);
    if (cut_at_byte != bytes_moved++) co_return;
    lines = {};
    co_await sleep(forever);
}

void Camera::record(const Frame& frame, Duration gap) {
    frames.push_back(frame);
    gaps.push_back(gap);
}

}  // namespace sim

// A routine of a camera's firmware: a coroutine that starts when it is awaited and may wait for time or a line.
#pragma once

#include <coroutine>
#include <type_traits>
#include <utility>

namespace sim {

// The result lives in a base of the promise because a promise may not declare both return_value
// and return_void. Result must be default constructible.
template <class Result>
struct TaskResult {
    Result result{};
    void return_value(Result value) { result = std::move(value); }
};

template <>
struct TaskResult<void> {
    void return_void() {}
};

template <class Result = void>
class [[nodiscard]] Task {
public:
    struct promise_type : TaskResult<Result> {
        // A task that is resumed by its handle instead of being awaited has no caller, and
        // finishing it then simply returns to whoever resumed it.
        std::coroutine_handle<> caller = std::noop_coroutine();

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        auto final_suspend() noexcept {
            // Stays suspended at the end, so that the frame and its result outlive the routine
            // until the Task is destroyed, and passes control straight to the caller without
            // deepening the stack.
            struct Return : std::suspend_always {
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                    return self.promise().caller;
                }
            };
            return Return{};
        }
        // The exception leaves through the resume call that is running, not through the co_await
        // of the calling routine.
        void unhandled_exception() { throw; }
    };

    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    // Destroying a suspended routine also destroys the tasks held in its frame, so dropping the
    // outermost one drops the whole chain.
    ~Task() {
        if (handle_) handle_.destroy();
    }

    std::coroutine_handle<> handle() const { return handle_; }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        handle_.promise().caller = caller;
        return handle_;
    }
    // The result is moved out, so a task can be awaited only once.
    Result await_resume() {
        if constexpr (!std::is_void_v<Result>) return std::move(handle_.promise().result);
    }

private:
    explicit Task(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

}  // namespace sim

/*
 * Plays a script of steps to a program through the calls it makes for keys. Each call takes steps
 * from the front until one yields a key, the program's patience runs out or a signal ends it. Time
 * is measured from the first look at a step, so a step can span many calls.
 */
#include "tests/support/technician.h"

#include <utility>

namespace test {
namespace {

// How long a program may go on looking at the keyboard while the script gets no further.
constexpr Duration patience_with_a_step = 120s;
constexpr Duration patience_at_the_end = 5s;

}  // namespace

void append(Script& script, std::string_view typed) {
    for (const char letter : typed) script.emplace_back(Press{static_cast<platform::Key>(letter)});
}
void append(Script& script, const Step& step) { script.push_back(step); }
void append(Script& script, const Script& steps) { script.insert(script.end(), steps.begin(), steps.end()); }

Script repeated(int times, const Script& steps) {
    Script script;
    while (times-- > 0) append(script, steps);
    return script;
}

// The screens, tones and keys typed ahead stay from the script before.
void Technician::begin(const Script& steps) {
    script.assign(steps.begin(), steps.end());
    step_began_.reset();
    eager_ = false;
}

// A screen equal to the last is not recorded again. The code page is kept to encode the texts that
// steps wait for.
void Technician::show(const platform::Screen& screen) {
    code_page_ = screen.code_page();
    std::string bytes;
    for (int row = 1; row <= platform::Screen::rows; ++row) bytes += screen.row_bytes(row);
    if (screens.empty() || screens.back() != bytes) screens.push_back(std::move(bytes));
}

void Technician::finish_step() {
    script.pop_front();
    step_began_.reset();
}

Duration Technician::collect_keys(std::deque<platform::Key>& typed, Duration patience) {
    const bool waiting = patience > 0s;
    Duration waited{};
    while (end_signal() == 0) {
        for (const char key : std::exchange(typed_ahead, {})) typed.push_back(key);
        if (!typed.empty()) break;
        // The clock stands still during this call, so the time already waited in it is added.
        const Duration now = clock_.now() + waited;
        if (!step_began_) step_began_ = now;
        const Duration spent = now - *step_began_;
        if (script.empty()) {
            if (waiting || spent > patience_at_the_end) throw Gone{};
            return waited;
        }

        const Step& step = script.front();
        if (const auto* pause = std::get_if<watch>(&step)) {
            const Duration remaining = std::max(pause->length - spent, Duration{});
            // The step stays in place with its start time: of watch{2s}, a patience of 500 ms uses
            // up a quarter.
            if (remaining > patience - waited) return patience;
            waited += remaining;
            eager_ = true;
        } else if (const auto* cue = std::get_if<once_shown>(&step);
                   cue && screens.back().find(encode(cue->text, code_page_)) != std::string::npos) {
            eager_ = true;
        } else if (cue || !(waiting || eager_)) {
            // A program that waits forever can't change its screen, so it is given up at once;
            // others get the longer patience.
            if (patience == forever || spent > patience_with_a_step) throw Gone{};
            return patience;
        } else if (const auto* press = std::get_if<Press>(&step)) {
            typed.push_back(press->key);
            if (press->key == platform::key_extended) typed.push_back(press->scan_code);
            // One watch or cue lets through one key to a program that only looks.
            eager_ = false;
            finish_step();
            return waited;
        } else {
            // The step is dropped only after it has run, so it must not replace the script.
            std::get<std::function<void()>>(step)();
        }
        finish_step();
    }
    return waited;
}

}  // namespace test

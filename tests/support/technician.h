// A scripted person at the terminal, who types a key only when the program waits for one.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/machine.h"

namespace test {

using namespace std::chrono_literals;
using platform::Duration;

// One press: a key, or a zero and a scan code.
struct Press {
    platform::Key key;
    platform::Key scan_code = 0;
};

// A program that is busy and only looks at the keyboard gets no key, unless one of these two comes first.
struct watch {
    Duration length;  // keeps the hands off the keyboard that long
};
struct once_shown {
    const char* text;  // waits until the screen shows this
};

// A lambda runs when the program next waits: the moment to look at the screen or set an instrument.
using Step = std::variant<Press, watch, once_shown, std::function<void()>>;
using Script = std::vector<Step>;

constexpr Press enter{platform::key_enter};
constexpr Press esc{platform::key_esc};
constexpr Press space{platform::key_space};
constexpr Press backspace{platform::key_backspace};
constexpr Press ctrl_o{platform::key_ctrl_o};
constexpr Press up{platform::key_extended, platform::scan_up};
constexpr Press down{platform::key_extended, platform::scan_down};
constexpr Press left{platform::key_extended, platform::scan_left};
constexpr Press right{platform::key_extended, platform::scan_right};

void append(Script& script, std::string_view typed);
void append(Script& script, const Step& step);
void append(Script& script, const Script& steps);

// keys("7", enter, watch{2s}, [&] { ... }, esc); texts are typed letter by letter, and scripts nest.
template <class... Parts>
Script keys(const Parts&... parts) {
    Script script;
    (append(script, parts), ...);
    return script;
}

Script repeated(int times, const Script& steps);

class Technician final : public platform::Terminal {
public:
    // Thrown through the program when it waits, or keeps looking, for a key after the script's last.
    struct Gone {};

    explicit Technician(platform::Clock& clock) : clock_(clock) {}

    // Takes up a new script, with its patience whole.
    void begin(const Script& steps);

    std::deque<Step> script;
    std::string typed_ahead;           // lies in the keyboard's buffer, whether the program waits or only looks
    std::vector<std::string> screens;  // the bytes of every screen shown, 80 to a row
    std::vector<int> tones;
    std::function<int()> signal;  // the one that has been sent to the program by now, or 0

    std::optional<std::string> open() override { return std::nullopt; }
    void show(const platform::Screen& screen) override;
    void sound(int hertz) override { tones.push_back(hertz); }
    Duration collect_keys(std::deque<platform::Key>& typed, Duration patience) override;
    int end_signal() override { return signal ? signal() : 0; }

private:
    void finish_step();

    platform::Clock& clock_;
    platform::CodePage code_page_{};
    std::optional<Duration> step_began_;
    bool eager_ = false;  // the next key is typed even if the program only looks
};

}  // namespace test

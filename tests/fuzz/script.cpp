// Scripts against the simulated camera, for a bounded number of lines since they may loop.
#include "camterm/model_definition.h"
#include "camterm/script_runner.h"
#include "camterm/tool_shell.h"
#include "camterm/wire.h"
#include "sim/bench.h"
#include "sim/wire_camera.h"
#include "tests/fuzz/fuzz.h"

namespace {

using namespace platform;

// Answers every prompt with Enter.
class Hurried final : public Terminal {
    std::optional<std::string> open() override { return std::nullopt; }
    void show(const Screen&) override {}
    void sound(int) override {}
    Duration collect_keys(std::deque<Key>& keys, Duration patience) override {
        if (patience > 0s) keys.push_back(key_enter);
        return {};
    }
};

// Runs a thousand times too fast for the program, so that its searches and deadlines are soon over.
class FastClock final : public Clock {
    Duration now() override { return now_; }
    void wait_until(Duration time) override { now_ = std::max(time, now_) + 1ms; }
    Duration now_{};
};

}  // namespace

void fuzz(std::string_view input) {
    sim::VirtualClock bench_clock;
    sim::WireCamera camera;
    sim::Bench bench(bench_clock, camera);
    FastClock clock;
    Hurried terminal;
    Machine{clock, bench, terminal}.run([&] {
        camera.plugged = false;
        camterm::open_tool();
        require(camterm::wire_init() == 0);
        camera.plugged = true;
        camterm::model = camterm::parse_definition("RR0=09\nRW0=01\nER=0A\nEW=02\n");
        camterm::start_script([input] { return std::string(input); });
        for (int lines = 0; lines < 100 && camterm::step_script(); ++lines) require(!bench.interrupts_held);
        return 0;
    });
}

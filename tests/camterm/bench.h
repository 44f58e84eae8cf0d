// The communication tool with the wire camera and the sample files, and the keys of its procedures.
#pragma once

#include <chrono>
#include <utility>

#include "camterm/model_definition.h"
#include "camterm/script_runner.h"
#include "camterm/tool_shell.h"
#include "camterm/wire.h"
#include "sim/wire_camera.h"
#include "tests/support/visit.h"

namespace test::camterm_bench {

// Each of these leads from the main menu back to it.
inline Script change_ram_byte() { return keys("1", down, "c", "2A", enter, "5C", enter, "y", esc); }
inline Script write_sample_page() { return keys("2", "l", "model", enter, "y", "w", "y", esc); }
inline Script adjust_light_meter() { return keys("3", space, space, "y", space, space); }
inline Script test_link() { return keys("t", space); }

// The light meter's words in the sample page, which the sample script must arrive at too.
constexpr std::uint16_t adjusted_gain = 293;
constexpr std::uint16_t adjusted_offset = 0xFFDE;

struct Bench {
    Bench() {
        visit.folder.add_samples();
        visit.bench.on_write = [this](platform::Port port, std::uint8_t value) { watch_port(port, value); };
    }

    sim::WireCamera camera;
    Visit visit{camera};
    // Waiting for the clock costs a million port accesses a second, so the clock is put forward through the
    // interface search, which makes the debounce short, and through the deadlines of a link that is cut.
    bool hurried = true;
    std::function<void(platform::Port, std::uint8_t)> on_write;

    // The whole program, with the keys from the connection prompt on.
    void start(const Script& script, const std::vector<std::string_view>& arguments = {}) {
        play([&] { return camterm::tool_main(arguments); }, script);
    }

    // The whole program on the sample definition, with the keys from the main menu on.
    void run(const Script& script) { start(keys(space, script), {"model"}); }

    // A routine by itself, once the interface is found, the camera plugged in and the definition loaded.
    void call(const std::function<void()>& routine, const Script& script = {}) {
        play(
            [&] {
                camera.plugged = false;
                camterm::open_tool();
                const int found = camterm::wire_init();
                camera.plugged = true;
                camterm::model = camterm::parse_definition(file_bytes("MODEL.CFG"));
                routine();
                return found;
            },
            script);
    }

    // A script's text, for at most that many lines.
    void interpret(const std::string& text, const Script& script = {}, int most_steps = 10'000) {
        call(
            [&] {
                camterm::start_script([text] { return text; });
                while (most_steps-- > 0 && camterm::step_script()) continue;
            },
            script);
    }

    std::vector<sim::Frame> frames_of(std::uint8_t command) const {
        std::vector<sim::Frame> frames = camera.frames;
        std::erase_if(frames, [command](const sim::Frame& frame) { return frame[0] != command; });
        return frames;
    }

    // The text at a place, counted from 0 as the tool does.
    std::string at(int x, int y, std::size_t length = 80) const { return visit.row(y + 1, x + 1).substr(0, length); }

private:
    void play(const std::function<int()>& program, const Script& script) {
        if (hurried) skip_to_tick();
        visit.play(program, script);
    }

    void skip_to_tick() {
        visit.clock.wait_until(std::chrono::ceil<std::chrono::seconds>(visit.clock.now() + 100us) - 100us);
    }

    void watch_port(platform::Port port, std::uint8_t value) {
        if (on_write) on_write(port, value);
        if (!hurried) return;
        const bool line_control = (port & 0xF) == 0xB;
        const bool modem_control = (port & 0xF) == 0xC;
        if (line_control && !visit.bench.interrupts_held) skip_to_tick();
        if (!modem_control) return;

        const bool requests_byte = std::exchange(dtr_, value & 1) && !dtr_;
        if (camera.cut_at_byte && camera.bytes_moved + requests_byte > *camera.cut_at_byte)
            visit.clock.wait_until(visit.clock.now() + 10s);
    }

    bool dtr_ = true;
};

}  // namespace test::camterm_bench

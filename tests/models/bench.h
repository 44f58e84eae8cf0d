// Each model program with its camera on the bench, and the keys that take it through its procedures.
#pragma once

#include <algorithm>
#include <iterator>
#include <map>

#include "models/lark250/program.h"
#include "models/lark300/program.h"
#include "models/lark450/program.h"
#include "models/lark70/program.h"
#include "sim/lark250_camera.h"
#include "sim/lark300_camera.h"
#include "sim/lark450_camera.h"
#include "sim/lark70_camera.h"
#include "tests/support/frames.h"
#include "tests/support/visit.h"

namespace test {

using Cells = std::map<int, int>;
using Switches = std::vector<std::string_view>;

// Joins a simulated camera with the program that serves it. A test calls run with a script and
// then asks for what that run left behind: changed cells, frames or the screen.
template <class Camera, int (*program)(core::Language, platform::Arguments)>
struct ModelBench {
    static constexpr auto entry = program;

    // The options go to the camera as they are; with none it is built by default.
    template <class... Option>
    explicit ModelBench(Option... option) : camera(option...) {}

    void run(const Script& script, const Switches& switches = {}) {
        // The copy is taken anew for each run, so changed() tells the last run's changes and not
        // those of earlier ones. Before the first run it is empty, and changed() must not be
        // called.
        eeprom_before = camera.eeprom;
        // The language is read when the program starts, so a test sets it before run.
        visit.play([&] { return program(language, switches); }, script);
    }

    // The EEPROM cells that the last run has changed.
    Cells changed() const {
        Cells cells;
        for (int address = 0; address < std::ssize(camera.eeprom); ++address)
            if (camera.eeprom[address] != eeprom_before[address]) cells[address] = camera.eeprom[address];
        return cells;
    }

    // `first` is a position in the camera's list of frames, so a test can leave out those it has
    // seen already.
    std::string frames(std::size_t first = 0) const {
        return spelled(camera, first, [](const sim::Frame&) { return true; });
    }
    std::string commands() const {
        // Only frames of a single byte count as commands here.
        return spelled(camera, 0, [](const sim::Frame& frame) { return frame.size() == 1; });
    }
    std::string eeprom_writes(std::size_t first = 0) const {
        return spelled(camera, first, [](const sim::Frame& frame) { return frame[0] == 0x02; });
    }

    bool at_menu() const { return visit.shows("G. "); }

    Camera camera;
    // Must stay below the camera, as members are built in the order of their declaration and this
    // one is given the camera.
    Visit visit{camera};
    core::Language language = core::Language::english;
    std::vector<std::uint16_t> eeprom_before;
};

// The template wants a program that takes a language too; this one does without, so the language
// set on its bench has no effect.
inline int run_lark250(core::Language, platform::Arguments arguments) { return lark250::run(arguments); }

// From a menu key that connects, every script below leads back to the menu.

struct Lark300 : ModelBench<sim::Lark300Camera, lark300::run> {
    using ModelBench::ModelBench;
    // This model takes two Enters to connect, the others one.
    static Script connect() { return keys(enter, enter); }
    static Script rewrite() { return keys("8", connect(), "300", enter, "77", enter, "2"); }
    static Script lens_back() { return keys("6", enter, connect(), enter, "100", enter, "2", esc); }
    static Script delay_step() { return keys(connect(), space, enter, "50", enter); }
    static Script shutter_delay() { return keys("3", delay_step()); }
    static Script ae_levels() { return keys("225", enter, connect(), enter, enter); }
    // The longer scripts are built from the shorter ones, so a test can stop at the levels and
    // look, or go through to the menu.
    static Script ae_adjustment() { return keys(ae_levels(), enter, delay_step(), esc); }
    static Script af_capture() { return keys("5", connect(), repeated(5, keys(enter))); }
    static Script af_adjustment() { return keys(af_capture(), esc); }
};

// Unlike Lark300, this bench and the two below do not take over the base's constructor, so they
// are built without camera options.
struct Lark250 : ModelBench<sim::Lark250Camera, run_lark250> {
    static Script connect() { return keys(enter); }
    static Script rewrite() { return keys("8", enter, "63", enter, "255", enter, "2"); }
    static Script lens_back() { return keys("6", enter, enter, "2", enter, "100", enter, "2", esc); }
    static Script shutter_delay() { return keys("32", enter, "1234", enter); }
    static Script ae_levels() { return keys("22", enter, repeated(4, keys(enter))); }
    static Script ae_adjustment() { return keys(ae_levels(), esc); }
    static Script af_adjustment() { return keys("5", enter, enter, enter, esc); }
};

struct Lark450 : ModelBench<sim::Lark450Camera, lark450::run> {
    static Script connect() { return keys(enter); }
    static Script rewrite() { return keys("8", enter, "63", enter, "65535", enter, "2"); }
    static Script ae_levels() { return keys("3", enter, enter, enter, enter); }
    static Script ae_adjustment() { return keys(ae_levels(), esc); }
    // The first Enter connects and five more follow; Esc then leads back to the menu.
    static Script af_adjustment() { return keys("5", enter, repeated(5, keys(enter)), esc); }
};

struct Lark70 : ModelBench<sim::Lark70Camera, lark70::run> {
    static Script connect() { return keys(enter); }
    static Script rewrite() { return keys("A", enter, "63", enter, "65535", enter, "2"); }
    // One Enter connects, then six rounds of Enter and 1 follow.
    static Script af_inspection() { return keys(enter, repeated(6, keys(enter, "1"))); }
    static Script af_adjustment() { return keys("2", af_inspection(), "2", enter, esc); }
};

}  // namespace test

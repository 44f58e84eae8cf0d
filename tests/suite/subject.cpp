/*
 * Puts each program on a fresh bench and describes it by one common set of fields, so that the
 * same test can run any of them. Four share a template, the other two are written out. The Subject
 * owns its bench; the camera, the visit and the lambdas only refer into it, so no lambda may be
 * called once the last owner is gone.
 */
#include "tests/suite/subject.h"

#include "sim/reading.h"
#include "tests/camterm/bench.h"
#include "tests/dlcheck/bench.h"
#include "tests/models/bench.h"

namespace test {
namespace {

// The EEPROM's cells come first and the RAM's after them. The result is a copy, so one taken
// before a run can be compared with one taken after it.
std::vector<int> joined(const auto& eeprom, std::span<const std::uint8_t> ram) {
    std::vector<int> cells(eeprom.begin(), eeprom.end());
    cells.insert(cells.end(), ram.begin(), ram.end());
    return cells;
}

// The list is copied into the lambda, since the caller's temporary is gone by the time it runs.
// One text on the present screen is enough.
std::function<bool()> says(const Visit& visit, const std::vector<const char*>& texts) {
    return [&visit, texts] {
        return std::ranges::any_of(texts,
                                   [&visit](const char* text) { return sim::screen_says(visit.machine.screen, text); });
    };
}

template <class Bench>
Subject model_subject(const Options& options, const char* read_key) {
    const auto bench = std::make_shared<Bench>();
    const sim::LarkCamera& camera = bench->camera;
    const auto language = options.japanese ? core::Language::japanese : core::Language::english;
    // Keeps first() within the RAM: 0x100 cells would be taken whole, 0x8000 would give their
    // first 0x500.
    const std::size_t used_ram = std::min<std::size_t>(camera.ram.size(), 0x500);
    // Fields left out keep their defaults: no keys before the menu, one try, and no going on after
    // a failure.
    return {.bench = bench,
            .camera = bench->camera,
            .visit = bench->visit,
            .program = [language, switches = options.switches] { return Bench::entry(language, switches); },
            .memory = [&camera, used_ram] { return joined(camera.eeprom, std::span(camera.ram).first(used_ram)); },
            .energised = [&camera] { return camera.shutter_open; },
            .menu = "G. ",
            .reports_failure = says(bench->visit, {"COMMUNICATION ERROR"}),
            .read_eeprom = keys(read_key, Bench::connect()),
            .last_cell = "063[3FH]"};
}

}  // namespace

Subject lark300_subject(const Options& options) { return model_subject<Lark300>(options, "7"); }
Subject lark250_subject(const Options& options) { return model_subject<Lark250>(options, "7"); }
Subject lark450_subject(const Options& options) { return model_subject<Lark450>(options, "7"); }
Subject lark70_subject(const Options& options) { return model_subject<Lark70>(options, "9"); }

Subject dl_subject(const Options&) {
    const auto bench = std::make_shared<dl::Bench>();
    return {.bench = bench,
            .camera = bench->camera,
            .visit = bench->visit,
            .program = [] { return dlcheck::program_start(150); },
            .memory = [&camera = bench->camera] { return joined(camera.eeprom, camera.cells); },
            .energised =
                [&camera = bench->camera, cell_26 = bench->camera.eeprom[26]] {
                    // cell_26 was copied before the program ran, so a changed cell counts as
                    // energised until its old value is back.
                    return camera.shutter_open || camera.hold_line_high() || camera.motor_turns() ||
                           camera.charger_runs() || camera.eeprom[26] != cell_26;
                },
            .menu = "14. Return to the system.",
            .reports_failure = says(bench->visit, {"Communication error is occured."}),
            .tries = 3,
            .read_eeprom = keys(dl::choose(3), dl::choose(1)),
            .last_cell = "CPU Ver."};
}

// Whether anything is energised is judged by the break on the serial port here, not by the camera.
Subject camterm_subject(const Options&) {
    const auto bench = std::make_shared<camterm_bench::Bench>();
    return {.bench = bench,
            .camera = bench->camera,
            .visit = bench->visit,
            .program = [] { return camterm::tool_main(Switches{"model"}); },
            .memory = [&camera = bench->camera] { return joined(camera.eeprom, camera.ram); },
            .energised = [&port = bench->visit.bench.com1] { return port.break_on(); },
            .menu = "T:Communication test",
            .start = keys(space),
            // The second is the sample script's own answer to a write that did not verify.
            .reports_failure = says(bench->visit, {"Communication error", "NG: the EEPROM did not take"}),
            .goes_on = true,
            .read_eeprom = keys("2", down),
            .last_cell = "FF00"};
}

}  // namespace test

// A technician's visit: a whole program on the simulated bench and the free-running clock, in a folder of its own.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sim/bench.h"
#include "tests/support/technician.h"

namespace test {

// An empty folder that is the current one while this lives.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Copies the simulated bench's sample files in.
    void add_samples() const;

private:
    std::string previous_;
    std::string path_;
};

// A file's bytes, exactly.
std::string file_bytes(const std::string& name);
void put_file(const std::string& name, std::string_view bytes);

class Visit {
public:
    explicit Visit(sim::Camera& camera);

    ScratchFolder folder;
    sim::VirtualClock clock;
    sim::Bench bench;
    Technician technician{clock};
    platform::Machine machine{clock, bench, technician};
    // Whether the instruments follow the screen, as for a person. A test that sets them itself turns this off.
    bool instruments_follow = true;
    // How the program ended; nothing if it was still running when the script ran out.
    std::optional<platform::ProgramExit> exit;

    // Throws, with a picture of the screen, if the program does not take every step of the script.
    void play(const std::function<int()>& program, const Script& script);

    // The screen as UTF-8 without trailing blanks: a row from a column on, or all of it.
    std::string row(int number, int from_column = 1) const;
    std::string picture() const;
    int colour(int column, int row) const { return machine.screen.cell(column, row).attribute & 0x0F; }

    // Whether the text is on the screen now, or was at any time.
    bool shows(std::string_view text) const;
    bool saw(std::string_view text) const;
};

}  // namespace test

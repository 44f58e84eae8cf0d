/*
 * Runs a program against a script in a temporary folder, then lets a test ask what the screen
 * shows or has shown. The current folder belongs to the whole process, so visits that overlap
 * would share the one set last.
 */
#include "tests/support/visit.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace test {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() : previous_(fs::current_path()), path_(fs::temp_directory_path() / "velta-XXXXXX") {
    // mkdtemp writes the real name over the X's in path_ itself.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
    fs::current_path(path_);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The folder is left before it is removed, and errors are dropped because a destructor must
    // not throw.
    fs::current_path(previous_, ignored);
    fs::remove_all(path_, ignored);
}

void ScratchFolder::add_samples() const { fs::copy(VELTA_SAMPLES, path_); }

std::string file_bytes(const std::string& name) {
    std::ifstream file(name, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + name);
    return {std::istreambuf_iterator<char>(file), {}};
}

void put_file(const std::string& name, std::string_view bytes) { std::ofstream(name, std::ios::binary) << bytes; }

Visit::Visit(sim::Camera& camera) : bench(clock, camera) {
    // The flag is read at each screen, so a test can change it between runs. The camera must
    // outlive the visit.
    machine.onlooker = [this, &camera](const platform::Screen& screen) {
        if (instruments_follow) camera.follow(screen);
    };
}

void Visit::play(const std::function<int()>& program, const Script& script) {
    technician.begin(script);
    try {
        exit = machine.run(program);
    } catch (const Technician::Gone&) {
        exit.reset();
    }
    // Running out of script is a normal end, with exit empty; steps left over are the failure,
    // whether the program ended or stalled.
    if (!technician.script.empty())
        throw std::runtime_error(platform::format("the program %s with %zu of %zu steps to go, showing:\n%s",
                                                  exit ? "ended" : "stalled", technician.script.size(), script.size(),
                                                  picture().c_str()));
}

std::string Visit::row(int number, int from_column) const {
    std::string bytes = machine.screen.row_bytes(number).substr(from_column - 1);
    // On a blank row the search gives npos, and npos + 1 is 0, so the whole row goes.
    bytes.erase(bytes.find_last_not_of(' ') + 1);
    return decode(bytes, machine.screen.code_page());
}

std::string Visit::picture() const {
    std::string text;
    for (int number = 1; number <= platform::Screen::rows; ++number) text += row(number) + '\n';
    return text;
}

bool Visit::shows(std::string_view text) const { return picture().find(text) != std::string::npos; }

bool Visit::saw(std::string_view text) const {
    // The recorded rows are joined without line breaks, so a text may run on into the next row
    // here, but not in shows().
    const std::string bytes = encode(text, machine.screen.code_page());
    return std::ranges::any_of(technician.screens,
                               [&](const std::string& screen) { return screen.find(bytes) != std::string::npos; });
}

}  // namespace test

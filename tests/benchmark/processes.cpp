// What is measured on the built executables, each on a pseudo-terminal at a prompt.
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <ctime>
#include <fstream>

#include "platform/host/real_clock.h"
#include "tests/benchmark/benchmark.h"
#include "tests/support/visit.h"

namespace benchmark {
namespace {

using namespace platform;
using host::monotonic_time;

class Process {
public:
    // The size goes to forkpty, so the child finds a terminal of 80 by 24 from its first moment
    // on.
    explicit Process(const std::string& path) {
        winsize size{.ws_row = 24, .ws_col = 80, .ws_xpixel = 0, .ws_ypixel = 0};
        id_ = forkpty(&terminal_, nullptr, nullptr, &size);
        // forkpty returns twice: the parent leaves here with the child's id, and the child, which
        // got 0, goes on to become the program.
        if (id_ != 0) return;
        setenv("TERM", "xterm", 1);
        setenv("VELTA_BENCH", "sim", 1);
        execl(path.c_str(), path.c_str(), nullptr);
        // Only a failed execl gets here. _exit ends the child without running destructors or
        // flushing output buffers copied from the parent.
        _exit(127);
    }
    ~Process() {
        kill(id_, SIGTERM);
        waitpid(id_, nullptr, 0);
        close(terminal_);
    }

    void type(std::string_view keys) const {
        if (write(terminal_, keys.data(), keys.size()) < 0) throw std::runtime_error("the program has gone");
    }

    // Reads until the text has come; a bell alone is not the screen.
    void await(std::string_view text) const {
        // A prompt may arrive split over several reads, so all output since the call is kept and
        // searched.
        std::string output;
        while (output.find(text) == std::string::npos)
            if (!read_within(20'000, output)) throw std::runtime_error("never shown: " + std::string(text));
    }

    // Drains the terminal until 60 ms pass without output, so that the tail of one redraw is not
    // taken for the answer to the next key.
    void await_silence() const {
        for (std::string output; read_within(60, output);) continue;
    }

    // Reads the child's own CPU clock, which stands still while the child sleeps.
    Duration cpu_time() const {
        clockid_t clock{};
        timespec time{};
        clock_getcpuclockid(id_, &clock);
        clock_gettime(clock, &time);
        return std::chrono::seconds(time.tv_sec) + Duration(time.tv_nsec);
    }

    double peak_mebibytes() const {
        std::ifstream status(format("/proc/%d/status", id_));
        double kibibytes = 0;
        for (std::string word; status >> word;)
            if (word == "VmHWM:") status >> kibibytes;
        return kibibytes / 1024;
    }

private:
    // A timeout, an end of file and a read error all give false, and the output is then left as it
    // was.
    bool read_within(int milliseconds, std::string& output) const {
        pollfd input{.fd = terminal_, .events = POLLIN, .revents = 0};
        std::array<char, 4096> bytes{};
        const ssize_t count = poll(&input, 1, milliseconds) > 0 ? read(terminal_, bytes.data(), bytes.size()) : 0;
        if (count > 0) output.append(bytes.data(), static_cast<std::size_t>(count));
        return count > 0;
    }

    pid_t id_;
    int terminal_ = -1;
};

struct Program {
    const char* name;
    const char* first_prompt;
    const char* onward;
    std::array<const char*, 2> keys;  // each undoes the other, and both change the screen
};

void measure(const std::string& folder, const Program& program) {
    const Process process(folder + '/' + program.name);
    process.await(program.first_prompt);
    process.await_silence();
    process.type(program.onward);
    process.await_silence();

    std::array<double, 40> delays{};
    for (std::size_t i = 0; i < delays.size(); ++i) {
        // The time runs to the first escape sequence, not to the end of the redraw, and the
        // silence awaited afterwards lies outside it.
        const Duration typed = monotonic_time();
        process.type(program.keys[i % 2]);
        process.await("\033[");
        delays[i] = std::chrono::duration<double, std::milli>(monotonic_time() - typed).count();
        process.await_silence();
    }
    // Sorting puts the worst delay last. Of 40 values, index 20 is the upper of the two middle
    // ones.
    std::ranges::sort(delays);

    // No key is typed in these five seconds, so the difference is what waiting costs: 5 ms of
    // processor time would be 0.1 %.
    const Duration before = process.cpu_time();
    sleep(5);
    const double idle = 100 * std::chrono::duration<double>(process.cpu_time() - before) / 5s;
    report(format("%s: key to screen, median and worst", program.name),
           format("%.2f ms, %.2f ms", delays[delays.size() / 2], delays.back()));
    report(format("%s: waiting for a key", program.name), format("%.3f %% of a core", idle));
    report(format("%s: peak memory", program.name), format("%.1f MiB", process.peak_mebibytes()));
}

}  // namespace

void measure_processes(const std::string& folder) {
    const test::ScratchFolder scratch;
    scratch.add_samples();
    measure(folder, {"insp300e", "SYSTEMS.", "", {"\033[B", "\033[A"}});
    measure(folder, {"insp450j", "G.", "", {"\033[B", "\033[A"}});
    measure(folder, {"dlchk150", "Zooming", "", {"1", "\x7F"}});
    measure(folder, {"camterm", "Connect", "x", {"m", "\x7F"}});
}

}  // namespace benchmark

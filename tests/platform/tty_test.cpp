// The terminal as the process takes it and gives it back, on a pseudo-terminal of its own.
#include "platform/host/tty.h"

#include <dlfcn.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <functional>
#include <utility>

namespace {

bool interrupt_next_flush = false;

}  // namespace

// A signal that comes while the terminal drains its output interrupts the call that would restore its modes.
extern "C" int tcsetattr(int file, int when, const termios* mode) {
    if (when == TCSAFLUSH && std::exchange(interrupt_next_flush, false)) return errno = EINTR, -1;
    static const auto real = reinterpret_cast<int (*)(int, int, const termios*)>(dlsym(RTLD_NEXT, "tcsetattr"));
    return real(file, when, mode);
}

namespace {

namespace tty = platform::host::tty;

// Runs that in a child process on a new pseudo-terminal, reads whatever it writes there, and returns its exit code.
int on_a_terminal(const std::function<int()>& child) {
    int terminal = -1;
    const pid_t id = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (id == 0) _exit(child());
    std::array<char, 4096> bytes{};
    while (read(terminal, bytes.data(), bytes.size()) > 0) continue;
    int status = 0;
    waitpid(id, &status, 0);
    close(terminal);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(Tty, GivesTheModesBackEvenIfASignalInterruptsThat) {
    const int code = on_a_terminal([] {
        termios found{}, left{};
        tcgetattr(STDIN_FILENO, &found);
        if (!tty::take("test", "")) return 2;
        interrupt_next_flush = true;
        tty::give_back();
        tcgetattr(STDIN_FILENO, &left);
        return left.c_lflag == found.c_lflag && left.c_iflag == found.c_iflag ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
}

}  // namespace

namespace {

// Every signal that would end the process only asks it to, but for the faults. Those stay with the sanitizers here.
TEST(Tty, NotesEverySignalThatWouldEndTheProcess) {
    for (int signal = 1; signal <= SIGRTMAX; ++signal) {
        const bool stops_or_passes = signal == SIGCHLD || signal == SIGCONT || signal == SIGURG || signal == SIGWINCH ||
                                     signal == SIGSTOP || signal == SIGTSTP || signal == SIGTTIN || signal == SIGTTOU;
        if (stops_or_passes || signal == SIGKILL || std::ranges::count(tty::faults, signal) > 0) continue;
        if (sigaction(signal, nullptr, nullptr) != 0) continue;  // one that the C library keeps for itself
        SCOPED_TRACE(signal);
        const int code = on_a_terminal([signal] {
            if (!tty::take("test", "")) return 2;
            raise(signal);
            return tty::end_signal() == signal ? 0 : 1;
        });
        EXPECT_EQ(code, 0);
    }
}

}  // namespace

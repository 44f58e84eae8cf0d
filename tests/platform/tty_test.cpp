// The terminal as the process takes it and gives it back, on a pseudo-terminal of its own.
#include "platform/host/tty.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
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
#include <string>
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

int tell_the_reader = -1;  // in the child: a byte there, and the terminal begins to read

// Runs that in a child process on a new pseudo-terminal, reads whatever it writes there, and returns its exit code.
// Unless it reads at once, the terminal waits for the child to tell it, and gives up on a child that has not within
// ten seconds.
int on_a_terminal(const std::function<int()>& child, bool reads_at_once = true) {
    std::array<int, 2> told{};
    if (pipe(told.data()) != 0) return -1;
    int terminal = -1;
    const pid_t id = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (id == 0) {
        tell_the_reader = told[1];
        _exit(child());
    }
    close(told[1]);
    pollfd word{.fd = told[0], .events = POLLIN, .revents = 0};
    if (!reads_at_once && poll(&word, 1, 10'000) == 0) kill(id, SIGKILL);
    close(told[0]);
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

// Every signal that would end the process only asks it to, but for the faults. Those stay with the sanitizers here.
TEST(Tty, NotesEverySignalThatWouldEndTheProcess) {
    for (int signal = 1; signal <= SIGRTMAX; ++signal) {
        const bool stops_or_passes = signal == SIGCHLD || signal == SIGCONT || signal == SIGURG || signal == SIGWINCH ||
                                     signal == SIGSTOP || signal == SIGTSTP || signal == SIGTTIN || signal == SIGTTOU;
        if (stops_or_passes || signal == SIGKILL || std::ranges::count(tty::faults, signal) > 0) continue;
        if (sigaction(signal, nullptr, nullptr) != 0) continue;  // one that the C library keeps for itself
        SCOPED_TRACE(signal);
        const int code = on_a_terminal([signal] {
            std::signal(signal, SIG_DFL);  // as a new process has it, whatever the tests before did
            if (!tty::take("test", "")) return 2;
            raise(signal);
            return tty::end_signal() == signal ? 0 : 1;
        });
        EXPECT_EQ(code, 0);
    }
}

// A terminal that does not read holds nothing up, and the flags that standard output shares with the shell stay as
// they are. Once it reads again, it is sent what it took only in part, and the screen is asked for anew.
TEST(Tty, NeverWaitsForATerminalThatDoesNotRead) {
    const int code = on_a_terminal(
        [] {
            const int flags = fcntl(STDOUT_FILENO, F_GETFL);
            if (!tty::take("test", "") || !tty::take_again()) return 2;
            // Far more than a terminal holds. The kernel makes room for a little more a moment later, as it moves
            // what was written towards the reader, so the terminal is only full once that has been taken too.
            const std::string screenful(4096, 'x');
            for (int round = 0; round < 3; ++round) {
                for (int sent = 0; sent < 256; ++sent) tty::send(screenful);
                usleep(20'000);
                tty::take_again();
            }
            for (int sent = 0; sent < 256; ++sent) tty::send(screenful);
            if (tty::waiting_file() < 0 || fcntl(STDOUT_FILENO, F_GETFL) != flags) return 3;
            if (tty::take_again()) return 4;

            pollfd output{.fd = tty::waiting_file(), .events = POLLOUT, .revents = 0};
            if (write(tell_the_reader, "!", 1) != 1) return 5;
            bool asked_anew = false;
            for (int tries = 0; tries < 1000 && !asked_anew; ++tries) {
                poll(&output, 1, 10);
                asked_anew = tty::take_again();
            }
            return asked_anew && tty::waiting_file() < 0 ? 0 : 6;
        },
        false);
    EXPECT_EQ(code, 0);
}

}  // namespace

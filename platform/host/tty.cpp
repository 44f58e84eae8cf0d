#include "platform/host/tty.h"

#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <string>

namespace platform::host::tty {
namespace {

// Everything that the signal handlers need is prepared beforehand.
termios found_mode;
termios raw_mode;
std::string entry_sequence;
std::string farewell_line;
std::atomic<bool> taken;
std::atomic<bool> repaint_requested;

void send_to(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = write(file, bytes.data(), bytes.size());
        if (sent < 0 && errno != EINTR) return;
        if (sent > 0) bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

void enter() {
    tcsetattr(STDIN_FILENO, TCSANOW, &raw_mode);
    send(entry_sequence);
    repaint_requested = true;
}

void leave() {
    send("\033[0m\033[?7h\033[?25h\033[?1049l\033[23;0t");
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &found_mode);
}

void handle(int signal, void (*handler)(int)) {
    struct sigaction action{};
    action.sa_handler = handler;
    action.sa_flags = SA_NODEFER;
    sigaction(signal, &action, nullptr);
}

void on_fatal(int signal) {
    give_back();
    handle(signal, SIG_DFL);
    raise(signal);
}

void on_suspend(int signal) {
    const int error = errno;
    if (taken) leave();
    handle(signal, SIG_DFL);
    raise(signal);  // returns after `fg`
    handle(signal, on_suspend);
    if (taken) enter();
    errno = error;
}

void on_repaint(int) { repaint_requested = true; }

// A signal that the caller ignores, or that something else already handles, stays theirs.
void handle_if_free(int signal, void (*handler)(int)) {
    struct sigaction present{};
    if (sigaction(signal, nullptr, &present) == 0 && present.sa_handler == SIG_DFL) handle(signal, handler);
}

}  // namespace

bool take(std::string_view title, std::string_view farewell) {
    if (taken) return true;
    if (!isatty(STDOUT_FILENO) || tcgetattr(STDIN_FILENO, &found_mode) != 0) return false;
    raw_mode = found_mode;
    raw_mode.c_iflag &= ~(ICRNL | INLCR | IGNCR | IXON | ISTRIP);
    raw_mode.c_lflag &= ~(ICANON | ECHO | IEXTEN);
    raw_mode.c_cc[VMIN] = 1;
    raw_mode.c_cc[VTIME] = 0;
    entry_sequence = std::string("\033[22;0t\033]0;").append(title) + "\033\\\033[?1049h\033[?7l";
    farewell_line = farewell;

    for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ,
                             SIGABRT, SIGSEGV, SIGBUS, SIGILL, SIGFPE})
        handle_if_free(signal, on_fatal);
    handle_if_free(SIGTSTP, on_suspend);
    handle_if_free(SIGCONT, on_repaint);
    handle_if_free(SIGWINCH, on_repaint);
    taken = true;
    enter();
    return true;
}

void give_back() {
    if (!taken.exchange(false)) return;
    leave();
    send_to(STDERR_FILENO, farewell_line);
}

bool take_repaint_request() { return repaint_requested.exchange(false); }

void send(std::string_view bytes) { send_to(STDOUT_FILENO, bytes); }

void hang_up() {
    give_back();
    _exit(128 + SIGHUP);
}

}  // namespace platform::host::tty

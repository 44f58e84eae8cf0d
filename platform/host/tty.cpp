#include "platform/host/tty.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

namespace platform::host::tty {
namespace {

constexpr std::string_view exit_sequence = "\033[0m\033[?7h\033[?25h\033[?1049l\033[23;0t";

// Everything that the signal handlers need is prepared beforehand.
termios found_mode;
termios raw_mode;
std::string entry_sequence;
std::string farewell_line;
bool suspendable = true;
// The terminal opened once more, so that a write to it never waits: standard output shares its flags with the shell.
// Where it cannot be opened again, it is standard output after all.
int screen_file = STDOUT_FILENO;
int farewell_file = STDERR_FILENO;
// Only ever touched outside the signal handlers:
std::string unsent;        // the rest of what the terminal took in part
bool redraw_owed = false;  // something was dropped meanwhile
std::atomic<bool> taken;
std::atomic<bool> entered;    // the alternate screen is up
std::atomic<bool> disturbed;  // by a resize or a stop
std::atomic<bool> behind;     // bytes wait for the terminal
std::atomic<bool> interrupted;
std::atomic<int> first_end_signal;

// How many of the bytes the file takes at once, or nothing if it is gone.
std::optional<std::size_t> send_to(int file, std::string_view bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t count = write(file, bytes.data() + sent, bytes.size() - sent);
        if (count > 0) {
            sent += static_cast<std::size_t>(count);
        } else if (count < 0 && errno == EAGAIN) {
            break;
        } else if (count == 0 || errno != EINTR) {
            return std::nullopt;
        }
    }
    return sent;
}

// Sends the rest of what the terminal took in part, unless the screen has been left since. Whether nothing waits now.
bool catch_up() {
    if (unsent.empty() || !entered) return true;
    const auto sent = send_to(screen_file, unsent);
    if (!sent) {
        unsent.clear();
        behind = false;
        hang_up();
        return false;
    }
    unsent.erase(0, *sent);
    if (!unsent.empty()) return false;
    behind = false;
    if (std::exchange(redraw_owed, false)) disturbed = true;
    return true;
}

// Standard error, unless that is the terminal too: then the farewell goes the screen's way, which never waits.
int farewell_file_for(int screen) {
    struct stat error{}, output{};
    const bool terminal = fstat(STDERR_FILENO, &error) == 0 && fstat(STDOUT_FILENO, &output) == 0 &&
                          S_ISCHR(error.st_mode) && error.st_rdev == output.st_rdev;
    return terminal ? screen : STDERR_FILENO;
}

// In the background the kernel stops a process at this call, which changes nothing. False if it is to end instead.
bool await_foreground() {
    while (end_signal() == 0 && tcdrain(STDIN_FILENO) != 0 && errno == EINTR) continue;
    return end_signal() == 0;
}

bool in_background() {
    const pid_t foreground = tcgetpgrp(STDIN_FILENO);
    return foreground > 0 && foreground != getpgrp();
}

void enter() {
    const bool was_up = entered.exchange(true);
    tcsetattr(STDIN_FILENO, TCSANOW, &raw_mode);
    if (was_up) return;
    unsent.clear();  // it was for the screen that was left
    redraw_owed = behind = false;
    send(entry_sequence);
}

void leave() {
    if (!entered.exchange(false)) return;
    const bool in_front = !in_background();
    // What the terminal has not read of the screen does not matter once it is left, and must not keep it from leaving.
    if (behind && in_front) tcflush(screen_file, TCOFLUSH);
    send_to(screen_file, exit_sequence);
    if (in_front) {
        while (tcsetattr(STDIN_FILENO, TCSAFLUSH, &found_mode) != 0 && errno == EINTR) continue;
    }
}

// The part of `give_back` that a signal handler may do.
void let_go() {
    if (!taken.exchange(false)) return;
    leave();
    send_to(farewell_file, farewell_line);
}

bool is_fault(int signal) { return std::ranges::find(faults, signal) != std::end(faults); }

// Whether a signal that nobody handles ends the process. The others stop it, go on with it or pass unnoticed; SIGKILL
// ends it, but cannot be handled.
bool ends_the_process(int signal) {
    constexpr int others[] = {SIGCHLD, SIGCONT, SIGURG, SIGWINCH, SIGSTOP, SIGTSTP, SIGTTIN, SIGTTOU, SIGKILL};
    return std::ranges::find(others, signal) == std::end(others);
}

void handle(int signal, void (*handler)(int)) {
    struct sigaction action{};
    action.sa_handler = handler;
    action.sa_flags = SA_NODEFER;
    sigaction(signal, &action, nullptr);
}

// A second Ctrl-C or Ctrl-\ is a person who will not wait.
void on_end_request(int signal) {
    if ((signal == SIGINT || signal == SIGQUIT) && interrupted.exchange(true)) die_of(signal);
    if (first_end_signal == 0) first_end_signal = signal;
}

void on_suspend(int signal) {
    const int error = errno;
    leave();
    handle(signal, SIG_DFL);
    raise(signal);  // returns after `fg`, `bg` or `kill`
    handle(signal, on_suspend);
    disturbed = true;
    errno = error;
}

void on_disturbance(int) { disturbed = true; }

// A signal that the caller ignores, or that something else already handles, stays theirs.
void handle_if_free(int signal, void (*handler)(int)) {
    struct sigaction present{};
    if (sigaction(signal, nullptr, &present) == 0 && present.sa_handler == SIG_DFL) handle(signal, handler);
}

}  // namespace

bool take(std::string_view title, std::string_view farewell) {
    if (taken) return true;
    // In the background the mode would be that of the shell's line editor.
    if (!isatty(STDOUT_FILENO) || !await_foreground() || tcgetattr(STDIN_FILENO, &found_mode) != 0) return false;
    raw_mode = found_mode;
    raw_mode.c_iflag &= ~(ICRNL | INLCR | IGNCR | IXON | ISTRIP);
    raw_mode.c_lflag &= ~(ICANON | ECHO | IEXTEN);
    raw_mode.c_cc[VMIN] = 1;
    raw_mode.c_cc[VTIME] = 0;
    if (!suspendable) raw_mode.c_cc[VSUSP] = _POSIX_VDISABLE;  // or it would stop a `sudo` in front of the program
    entry_sequence = std::string("\033[22;0t\033]0;").append(title) + "\033\\\033[?1049h\033[?7l";
    farewell_line = farewell;
    if (screen_file == STDOUT_FILENO) {
        const int reopened = open("/proc/self/fd/1", O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        screen_file = reopened >= 0 ? reopened : STDOUT_FILENO;
    }
    farewell_file = farewell_file_for(screen_file);

    // Only a fault ends the program at once; any other signal that would end it asks it to.
    for (int signal = 1; signal <= SIGRTMAX; ++signal) {
        if (is_fault(signal)) {
            handle_if_free(signal, die_of);
        } else if (ends_the_process(signal)) {
            handle_if_free(signal, on_end_request);
        }
    }
    handle_if_free(SIGTSTP, suspendable ? on_suspend : SIG_IGN);
    handle_if_free(SIGCONT, on_disturbance);
    handle_if_free(SIGWINCH, on_disturbance);
    taken = disturbed = true;
    enter();
    return true;
}

void give_back() {
    catch_up();
    let_go();
}

void forbid_suspension() { suspendable = false; }

bool take_again() {
    catch_up();
    if (!disturbed.exchange(false) || !await_foreground()) return false;
    enter();
    return true;
}

void send(std::string_view bytes) {
    if (!entered) return;
    if (!catch_up()) {
        if (!bytes.empty()) redraw_owed = true;
        return;
    }
    const auto sent = send_to(screen_file, bytes);
    if (!sent) return hang_up();
    if (*sent == bytes.size()) return;
    unsent = bytes.substr(*sent);
    behind = true;
}

int waiting_file() { return behind ? screen_file : -1; }

int end_signal() { return first_end_signal; }

void hang_up() { on_end_request(SIGHUP); }

void die_of(int signal) {
    if (!is_fault(signal)) prctl(PR_SET_DUMPABLE, 0);  // an end that was asked for is no crash
    let_go();
    handle(signal, SIG_DFL);
    raise(signal);
}

}  // namespace platform::host::tty

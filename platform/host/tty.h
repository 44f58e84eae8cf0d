// Taking the process's terminal over, and giving it back as it was found however the process ends.
#pragma once

#include <csignal>
#include <string_view>

namespace platform::host::tty {

// The signals of a fault. They end the process at once, also where others are held back.
inline constexpr int faults[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP, SIGSYS};

// Raw keys and the alternate screen, once the process is in the foreground. The farewell goes to standard error when
// the terminal is given back for good.
bool take(std::string_view title, std::string_view farewell);
void give_back();

// From now on Ctrl-Z does nothing.
void forbid_suspension();

// If since the last call the terminal was resized, the process resumed, or what the terminal could not take has
// caught up with it: takes it again, and says so.
bool take_again();

// Nothing is sent while the shell has the terminal, and nothing waits for it to read. What it cannot take at once is
// sent when it can, and what comes meanwhile is dropped, so `take_again` then asks for the screen anew. A terminal
// that takes nothing is gone.
void send(std::string_view bytes);

// While bytes wait for the terminal, the file that tells when it can take them; else -1, which `poll` passes over.
int waiting_file();

// The first signal that has asked the process to end, or 0. Such signals are only noted, but for a second SIGINT or
// SIGQUIT. Only a fault ends the process at once.
int end_signal();

// Notes a terminal that is gone as a SIGHUP.
void hang_up();

// Gives the terminal back, and lets the signal do to the process what it would have done. Only a fault leaves a core.
void die_of(int signal);

}  // namespace platform::host::tty

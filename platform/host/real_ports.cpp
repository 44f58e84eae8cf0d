#include "platform/host/real_ports.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <utility>

#include "platform/host/tty.h"

#if defined(__x86_64__) || defined(__i386__)
#include <sys/io.h>
#else
// Other processors have no I/O ports: every claim is refused.
static int ioperm(unsigned long, unsigned long, int) { return errno = ENOSYS, -1; }
static unsigned char inb(unsigned short) { return 0xFF; }
static void outb(unsigned char, unsigned short) {}
#endif

namespace platform::host {
namespace {

bool schedule(int policy, int priority) {
    const sched_param parameter{.sched_priority = priority};
    return sched_setscheduler(0, policy, &parameter) == 0;
}

// The programs on one PC lock a byte of this file for each port that they drive, at the port's number. Tests that run
// side by side give each run a file of its own.
const char* lock_file_path() {
    const char* chosen = std::getenv("VELTA_PORT_LOCK");
    return chosen ? chosen : "/run/lock/velta-ports";
}

// Made where there is none, for every user: any of them may be one who is let at the ports. -1 if it cannot be had.
int open_lock_file() {
    const char* path = lock_file_path();
    for (int tries = 0; tries < 2; ++tries) {
        const int file = open(path, O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        if (file >= 0 || errno != ENOENT) return file;
        const int made = open(path, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (made >= 0) {
            fchmod(made, 0666);  // whatever the umask
            return made;
        }
        if (errno != EEXIST) return -1;  // else another made it meanwhile
    }
    return -1;
}

// The program that holds the lock, and its process.
std::string holder_of(const flock& lock) {
    if (lock.l_pid <= 0) return "another process";  // one that this one cannot see
    std::string name;
    std::getline(std::ifstream(format("/proc/%d/comm", lock.l_pid)), name);
    return format("%s, process %d", name.empty() ? "a program" : name.c_str(), lock.l_pid);
}

}  // namespace

// The kernel lets go of the locks however the process ends, so a program that was killed locks nobody out.
std::optional<std::string> RealPorts::lock(PortRange range) {
    if (lock_file_ < 0) lock_file_ = open_lock_file();
    flock ports{};  // its fields stand in another order on some processors
    ports.l_type = F_WRLCK;
    ports.l_whence = SEEK_SET;
    ports.l_start = range.first;
    ports.l_len = range.last - range.first + 1;
    for (;;) {
        // Where no lock can be had, the ports go unlocked, as they do where there is no such folder.
        if (fcntl(lock_file_, F_SETLK, &ports) == 0 || (errno != EACCES && errno != EAGAIN)) return std::nullopt;
        flock holder = ports;
        if (fcntl(lock_file_, F_GETLK, &holder) != 0 || holder.l_type != F_UNLCK) return holder_of(holder);
        // else the holder has let go meanwhile
    }
}

std::optional<std::string> RealPorts::claim(PortRange range) {
    if (const auto holder = lock(range))
        return format("The I/O ports 0x%X-0x%X are in use by %s. Only one program at a time may drive them.",
                      range.first, range.last, holder->c_str());
    if (ioperm(range.first, range.last - range.first + 1, 1) != 0)
        return format("No access to the I/O ports 0x%X-0x%X: %s. Run as root or with CAP_SYS_RAWIO, on an x86 PC "
                      "whose kernel is not in lockdown.",
                      range.first, range.last, std::strerror(errno));
    if (!std::exchange(memory_locked_, true)) mlockall(MCL_CURRENT | MCL_ONFAULT);
    return std::nullopt;
}

std::uint8_t RealPorts::in(Port port) { return inb(port); }

void RealPorts::out(Port port, std::uint8_t value) { outb(value, port); }

// A stalled link can hold a guard for half a minute, and a second Ctrl-C or Ctrl-\ must not wait for that. So those
// two come in, and a first one only takes note, in about as long as a poll or two.
void RealPorts::hold_interrupts(bool held) {
    if (held) {
        sigset_t outside_signals;
        sigfillset(&outside_signals);
        sigdelset(&outside_signals, SIGINT);
        sigdelset(&outside_signals, SIGQUIT);
        for (const int fault : tty::faults) sigdelset(&outside_signals, fault);
        sigprocmask(SIG_BLOCK, &outside_signals, &usual_signals_);
        priority_raised_ = sched_getscheduler(0) == SCHED_OTHER && schedule(SCHED_FIFO, 1);
    } else {
        if (priority_raised_) schedule(SCHED_OTHER, 0);
        sigprocmask(SIG_SETMASK, &usual_signals_, nullptr);
    }
}

}  // namespace platform::host

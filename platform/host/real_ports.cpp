#include "platform/host/real_ports.h"

#include <sched.h>
#include <sys/mman.h>

#include <cerrno>
#include <cstring>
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

}  // namespace

std::optional<std::string> RealPorts::claim(PortRange range) {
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

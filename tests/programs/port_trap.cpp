// A library to preload under VELTA_BENCH=ports. It pretends to grant `ioperm`, so each real `in` and `out` faults,
// and serves the faulting instruction from the simulated bench. No port is ever touched.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/io.h>
#include <sys/stat.h>
#include <ucontext.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <utility>

#include "sim/bench.h"
#include "sim/dl_camera.h"
#include "sim/lark250_camera.h"
#include "sim/lark300_camera.h"
#include "sim/lark450_camera.h"
#include "sim/lark70_camera.h"
#include "sim/wire_camera.h"

namespace {

std::unique_ptr<sim::Camera> camera_for(std::string_view program) {
    if (program.starts_with("insp300")) return std::make_unique<sim::Lark300Camera>();
    if (program.starts_with("insp250")) return std::make_unique<sim::Lark250Camera>();
    if (program.starts_with("insp450")) return std::make_unique<sim::Lark450Camera>();
    if (program.starts_with("insp70")) return std::make_unique<sim::Lark70Camera>();
    if (program.starts_with("dlchk")) return std::make_unique<sim::DlCamera>();
    return std::make_unique<sim::WireCamera>();
}

// The camera's time is that of the port accesses and the sleeps, so a busy host cannot make it miss an edge.
struct Hardware {
    std::unique_ptr<sim::Camera> camera = camera_for(program_invocation_short_name);
    sim::VirtualClock clock;
    sim::Bench bench{clock, *camera};
    platform::Screen terminal;  // what the person at the bench reads
};
std::optional<Hardware> hardware;

// A file of that name exists while it is so.
void tell(const char* name, bool& told, bool now) {
    if (std::exchange(told, now) != now) now ? close(creat(name, 0600)) : unlink(name);
}

void tell_what_is_on() {
    static bool shutter_open = false, interface_on = false;
    if (const auto* lark = dynamic_cast<const sim::LarkCamera*>(hardware->camera.get()))
        tell("shutter-open", shutter_open, lark->shutter_open);
    tell("interface-on", interface_on, hardware->bench.com1.break_on() || hardware->bench.com2.break_on());
}

void serve_instruction(int signal, siginfo_t*, void* context) {
    constexpr std::uint8_t in_al_dx = 0xEC;
    constexpr std::uint8_t out_dx_al = 0xEE;
    greg_t* registers = static_cast<ucontext_t*>(context)->uc_mcontext.gregs;
    const auto port = static_cast<platform::Port>(registers[REG_RDX]);
    switch (*reinterpret_cast<const std::uint8_t*>(registers[REG_RIP])) {
        case in_al_dx: registers[REG_RAX] = (registers[REG_RAX] & ~0xFF) | hardware->bench.in(port); break;
        case out_dx_al: hardware->bench.out(port, static_cast<std::uint8_t>(registers[REG_RAX])); break;
        default: std::signal(signal, SIG_DFL); return;  // a true fault, which now comes again
    }
    ++registers[REG_RIP];
    tell_what_is_on();
}

// Whether the file is the terminal on standard output, however it was opened.
bool is_the_terminal(int file) {
    struct stat output{}, other{};
    return fstat(STDOUT_FILENO, &output) == 0 && S_ISCHR(output.st_mode) && fstat(file, &other) == 0 &&
           other.st_rdev == output.st_rdev;
}

template <class Function>
Function* original(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int ioperm(unsigned long first, unsigned long count, int) noexcept {
    static bool granted = false;
    if (std::getenv("VELTA_REFUSE_PORTS")) return errno = EPERM, -1;
    if (!hardware) hardware.emplace();
    tell("ports-granted", granted, true);
    hardware->bench.claim({static_cast<platform::Port>(first), static_cast<platform::Port>(first + count - 1)});
    struct sigaction action{};
    action.sa_sigaction = serve_instruction;
    action.sa_flags = SA_SIGINFO;
    return sigaction(SIGSEGV, &action, nullptr);
}

extern "C" int clock_nanosleep(clockid_t clock, int flags, const timespec* until, timespec* left) {
    timespec now{};
    clock_gettime(clock, &now);
    const auto length = std::chrono::seconds(until->tv_sec - now.tv_sec) + sim::Duration(until->tv_nsec - now.tv_nsec);
    if (hardware) hardware->clock.wait_until(hardware->clock.now() + length);
    return original<decltype(clock_nanosleep)>("clock_nanosleep")(clock, flags, until, left);
}

extern "C" ssize_t write(int file, const void* bytes, std::size_t count) {
    const ssize_t written = original<ssize_t(int, const void*, std::size_t)>("write")(file, bytes, count);
    if (hardware && written > 0 && is_the_terminal(file)) {
        hardware->terminal.write({static_cast<const char*>(bytes), static_cast<std::size_t>(written)});
        hardware->camera->follow(hardware->terminal);
    }
    return written;
}

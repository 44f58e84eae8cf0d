#include "platform/host/real_terminal.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>

#include "platform/host/real_clock.h"
#include "platform/host/tty.h"

namespace platform::host {
namespace {

constexpr Duration escape_patience = 25ms;
// A signal that falls just before the wait begins does not interrupt it, and is noticed this much later.
constexpr Duration longest_wait = 1s;

}  // namespace

RealTerminal::~RealTerminal() { tty::give_back(); }

std::optional<std::string> RealTerminal::open() {
    const char* kind = std::getenv("TERM");
    if (kind && std::string_view(kind) == "dumb") return "No usable terminal: this one cannot address its cursor.";
    const std::string title = notice_.empty() ? program_ : program_ + ": " + notice_;
    opened_ = tty::take(title, notice_.empty() ? "" : title + '\n');
    if (!opened_) return "No usable terminal: standard input and output must both be one.";
    return std::nullopt;
}

void RealTerminal::show(const Screen& screen) {
    if (!opened_) return;
    screen_ = &screen;
    decoder_.page = screen.code_page();
    repaint_if_asked();
    tty::send(painter_.paint(screen));
}

void RealTerminal::sound(int) { tty::send("\a"); }

Duration RealTerminal::collect_keys(std::deque<Key>& keys, Duration patience) {
    const Duration start = monotonic_time();
    Duration waited{};
    while (end_signal() == 0) {
        if (await_input(std::min(patience - waited, longest_wait), tty::waiting_file())) read_input(keys);
        waited = monotonic_time() - start;
        if (!keys.empty() || waited >= patience) break;
    }
    // A mere look takes none of the machine's time, or the host's load could make a simulated camera miss an edge.
    return std::min(waited, patience);
}

// A program that asks has nothing pressing to do, so this is also where a resumed one gets its terminal back.
int RealTerminal::end_signal() {
    repaint_if_asked();
    return tty::end_signal();
}

void RealTerminal::repaint_if_asked() {
    if (!screen_ || !tty::take_again()) return;
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0)
        size.ws_col = Screen::columns, size.ws_row = Screen::rows;
    tty::send(painter_.restart(size.ws_col, size.ws_row, notice_));
    tty::send(painter_.paint(*screen_));
}

bool RealTerminal::await_input(Duration patience, int output) {
    std::array<pollfd, 2> files{
        {{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0}, {.fd = output, .events = POLLOUT, .revents = 0}}};
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(patience).count();
    return poll(files.data(), files.size(), static_cast<int>(milliseconds)) > 0 && files[0].revents != 0;
}

void RealTerminal::read_input(std::deque<Key>& keys) {
    const std::size_t before = keys.size();
    do {
        std::array<char, 256> bytes{};
        const ssize_t count = read(STDIN_FILENO, bytes.data(), bytes.size());
        if (count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN)) return tty::hang_up();
        if (count > 0) decoder_.feed({bytes.data(), static_cast<std::size_t>(count)}, keys);
    } while (decoder_.undecided() && await_input(escape_patience));
    decoder_.time_out(keys);
    // Keys that come while the screen is hidden would act on what nobody sees.
    if (painter_.too_small()) keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(before), keys.end());
}

}  // namespace platform::host

#include "sim/dl_link.h"

namespace sim {
namespace {

constexpr Duration closing_the_lid = 200ms;
constexpr Duration power_up = 10ms;
constexpr Duration wake_pulse = 5ms;
constexpr Duration half_cycle = 20us;
// A frame whose next byte is not asked for in this time is forgotten, so that a new try starts clean.
constexpr Duration frame_patience = 50ms;

// The upper half of a frame's first byte.
enum Kind { cell_write = 2, byte_write = 3, cell_read = 4, byte_read = 5, run_mailbox = 6 };

std::size_t frame_length(int kind) {
    if (kind == cell_write || kind == byte_write) return 3;
    return kind == cell_read || kind == byte_read ? 2 : 1;
}

// While it listens, the camera keeps its line high: it is not ready for more.
constexpr std::uint8_t listening = 0xFF;

}  // namespace

void DlLink::set_lid_open(bool open) {
    if (open == lid_open_) return;
    lid_open_ = open;
    restart();
}

Task<> DlLink::firmware() {
    if (!rejoined()) {
        lines.busy = true;
        if (lid_open_) co_return;
        co_await sleep(closing_the_lid);
        lines.busy = false;
        co_await wake_up();
    }
    for (;;) co_await serve_frame();
}

Task<> DlLink::wake_up() {
    co_await sleep(power_up);
    lines.data = true;
    co_await sleep(wake_pulse);
    lines.data = false;
    co_await until_low(&PcLines::data);
    co_await sleep(half_cycle);
    lines.data = true;
    co_await until_high(&PcLines::data);
}

// The leave frame is taken like any other, and the camera goes on answering.
Task<> DlLink::serve_frame() {
    Frame frame;
    Duration gap{};
    do {
        const bool asked = co_await offer_byte(frame.empty() ? forever : frame_patience);
        if (!asked) co_return;
        if (frame.empty()) gap = gap_before_byte();
        const std::uint8_t byte = co_await shift_byte(listening);
        frame.push_back(byte);
    } while (frame.size() < frame_length(frame[0] >> 4));
    record(frame, gap);

    const int kind = frame[0] >> 4;
    if (kind == run_mailbox) co_await sleep(execute());
    if (frame.size() == 1) co_return;

    // A byte is two cells, the low one first.
    const int address = (frame[0] & 0x0F) << 8 | frame[1];
    if (frame.size() == 3) {
        write_cell(address, frame[2] & 0x0F);
        if (kind == byte_write) write_cell(address | 1, frame[2] >> 4);
        co_return;
    }
    const bool asked = co_await offer_byte(frame_patience);
    if (!asked) co_return;
    const int high = kind == byte_read ? read_cell(address | 1) : 0;
    co_await shift_byte(answer(high << 4 | read_cell(address)));
}

// Shows that it is ready, and acknowledges the PC's request if one comes.
Task<bool> DlLink::offer_byte(Duration patience) {
    lines.data = false;
    const bool asked = co_await until_low(&PcLines::data, patience);
    if (!asked) co_return false;
    co_await begin_byte();
    co_await sleep(half_cycle);
    lines.data = true;
    co_return true;
}

// The highest bit goes first. Its own changes as the clock rises; the PC's is taken as it falls.
Task<std::uint8_t> DlLink::shift_byte(std::uint8_t outgoing) {
    std::uint8_t incoming = 0;
    for (int bit = 7; bit >= 0; --bit) {
        co_await sleep(half_cycle);
        lines.clock = true;
        lines.data = outgoing >> bit & 1;
        co_await sleep(half_cycle);
        lines.clock = false;
        incoming |= pc.data << bit;
    }
    co_await until_high(&PcLines::data);
    co_return incoming;
}

}  // namespace sim

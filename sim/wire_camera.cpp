/*
 * Plays a camera that takes frames of one to four bytes, whose first byte fixes the length.
 * serve_frame gathers a frame, execute carries it out, and the reply goes back through the same
 * exchange_byte that brought the frame in. Each exchange needs an offer on the busy line that the
 * PC accepts by dropping control. The meter works from copies of gain and offset, which refresh
 * takes from the EEPROM, so a written word has no effect on readings until the reload command.
 */
#include "sim/wire_camera.h"

#include <algorithm>

#include "platform/numbers.h"
#include "sim/digitise.h"
#include "sim/reading.h"

namespace sim {
namespace {

using platform::high_byte;
using platform::low_byte;

constexpr Duration offer_length = 5ms;  // ten times the PC's debounce
constexpr Duration gap_between_offers = 100us;
constexpr Duration request_to_clock = 20us;
constexpr Duration half_bit = 10us;
constexpr Duration patience_within_a_frame = 200ms;

// The two RAM commands have their page in the upper four bits.
enum Command {
    write_ram = 0x01,
    write_eeprom = 0x02,
    read_ram = 0x09,
    read_eeprom = 0x0A,
    reload = 0x0C,
    measure = 0x30
};
constexpr int last_ram_page = 2;

// 0x19 is a RAM read on page 1 and becomes 0x09. 0x39 names a page that does not exist and stays
// as it is, which makes it an unknown command.
constexpr int command_of(std::uint8_t first_byte) {
    const int without_page = first_byte & 0x0F;
    const bool is_ram_command = without_page == write_ram || without_page == read_ram;
    return is_ram_command && first_byte >> 4 <= last_ram_page ? without_page : first_byte;
}

// An unknown command counts as a whole frame of one byte, so it is recorded and the camera does
// not wait for more.
constexpr std::size_t frame_length(std::uint8_t first_byte) {
    switch (command_of(first_byte)) {
        case read_ram:
        case read_eeprom: return 2;
        case write_ram: return 3;
        case write_eeprom: return 4;
        default: return 1;
    }
}

}  // namespace

// No two neighbouring cells are alike, so that a wrong address shows.
WireCamera::WireCamera() {
    // The pages differ by 0x40 at equal offsets: cell 0x123 holds 0x23 + 0x40 = 0x63.
    for (int address = 0; address < std::ssize(ram); ++address)
        ram[address] = low_byte(address + 0x40 * high_byte(address));
    for (int address = 0; address < std::ssize(eeprom); ++address)
        eeprom[address] = platform::make_word(address, ~address);
    // A gain of 256 is a factor of one. Both words must be set before refresh copies them.
    eeprom[gain_word] = 256;
    eeprom[offset_word] = 0;
    refresh();
}

void WireCamera::follow(const platform::Screen& screen) {
    // The search is byte for byte, so the spelling here has to stay that of the screen. If both
    // kinds of message are shown, the later test wins and the camera is plugged in.
    if (screen_says(screen, "Plese wait format") || screen_says(screen, "Remove the camera")) plugged = false;
    if (screen_says(screen, "Connect the connector")) plugged = true;
    light_level = number_after(screen, "light source to LV").value_or(light_level);
}

int WireCamera::sensor_count() const { return byte_of(14 * light_level + 30); }

// At 12 LV the sensor counts 14 * 12 + 30 = 198, and the initial gain and offset leave it at 198,
// where 12 LV in sixteenths is 192. A gain of 293 with an offset of -34 gives 226 - 34 = 192. The
// clamp keeps the reading within one byte.
int WireCamera::meter_reading() const { return std::clamp(sensor_count() * gain_ / 256 + offset_, 0, 255); }

void WireCamera::refresh() {
    gain_ = eeprom[gain_word];
    // The word is read as signed, so 0xFFDE means -34.
    offset_ = static_cast<std::int16_t>(eeprom[offset_word]);
}

Task<> WireCamera::firmware() {
    for (;;) co_await serve_frame();
}

Task<> WireCamera::serve_frame() {
    frame_.clear();
    Duration gap{};
    do {
        // The first byte may take forever to come, but a pause inside a frame ends it. The next
        // call then starts with an empty frame.
        const auto byte = co_await exchange_byte(0xFF, frame_.empty() ? forever : patience_within_a_frame);
        if (!byte) co_return;
        if (frame_.empty()) gap = gap_before_byte();
        frame_.push_back(*byte);
    } while (frame_.size() < frame_length(frame_[0]));

    record(frame_, gap);
    // The work is done before the reply is sent, so it stands even if the PC never takes the
    // reply.
    const Frame reply = execute();
    for (const std::uint8_t byte : reply) {
        const auto taken = co_await exchange_byte(answer(byte), patience_within_a_frame);
        if (!taken) co_return;
    }
}

// Raises the busy line again and again, and keeps it up once the PC drops its control line.
Task<bool> WireCamera::offer_byte(Duration patience) {
    const Duration start = now();
    // Patience is checked only between offers. While control stays high, one round takes 5.1 ms,
    // so 200 ms allows 40 offers.
    while (now() - start < patience) {
        co_await until_high(&PcLines::control);
        co_await sleep(gap_between_offers);
        lines.busy = true;
        const Duration offered = now();
        const bool requested = co_await until_low(&PcLines::control, offer_length);
        if (requested) {
            // Only the accepted offer counts as wire time; those that ran out are idle waiting.
            time_on_wire += gap_between_offers + (now() - offered);
            co_return true;
        }
        lines.busy = false;
    }
    co_return false;
}

// Each side shows a bit while the clock is high, and takes the other's as it falls. The camera's are inverted.
Task<std::optional<std::uint8_t>> WireCamera::exchange_byte(std::uint8_t outgoing, Duration patience) {
    const bool requested = co_await offer_byte(patience);
    if (!requested) co_return std::nullopt;
    const Duration request = now();
    co_await begin_byte();
    // breaks_off may be empty and is then not asked. It sees the bytes before this one, and during
    // a reply the whole frame.
    const int bits = breaks_off && breaks_off(frame_) ? 4 : 8;

    co_await sleep(request_to_clock);
    int incoming = 0;
    for (int i = 0; i < bits; ++i) {
        // The shift binds tighter than the mask, so the high bit goes first.
        lines.data = !(outgoing & 0x80 >> i);
        lines.clock = true;
        co_await sleep(half_bit);
        lines.clock = false;
        incoming = incoming << 1 | pc.data;
        co_await sleep(half_bit);
    }
    // Drops busy along with the other lines. After four bits this is how the PC can notice that
    // the byte was broken off.
    lines = {};
    time_on_wire += now() - request;
    if (bits < 8) co_return std::nullopt;
    co_return low_byte(incoming);
}

Frame WireCamera::execute() {
    // The page is the high byte of the address: 0x21 0x34 writes to cell 0x234. command_of lets
    // only pages 0 to 2 through to here, which keeps the index inside the array.
    const auto ram_cell = [this]() -> std::uint8_t& { return ram[platform::make_word(frame_[0] >> 4, frame_[1])]; };
    switch (command_of(frame_[0])) {
        case read_ram: return {ram_cell()};
        case read_eeprom: return {high_byte(eeprom[frame_[1]]), low_byte(eeprom[frame_[1]])};
        case measure: return {low_byte(sensor_count()), low_byte(meter_reading())};
        case write_ram: ram_cell() = frame_[2]; break;
        case write_eeprom: eeprom[frame_[1]] = platform::make_word(frame_[2], frame_[3]); break;
        case reload: refresh(); break;
        default: break;
    }
    return {};
}

}  // namespace sim

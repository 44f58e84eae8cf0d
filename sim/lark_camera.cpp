/*
 * Runs the session that the derived cameras fill in. The firmware waits for the control line to
 * fall, lets hello decide whether a session begins, then hands each command byte to serve until
 * the end code comes. Bytes in both directions go through clock_byte, where the camera drives the
 * clock and at the end raises busy, so that the PC waits while the camera works.
 */
#include "sim/lark_camera.h"

#include "sim/reading.h"

namespace sim {
namespace {

constexpr std::uint8_t end_of_inspection = 0x08;
constexpr Duration half_bit = 15us;
constexpr Duration reaction = 20us;

}  // namespace

void LarkCamera::follow(const platform::Screen& screen) {
    if (const auto level = number_after(screen, "LV")) light_value = *level;
    // Some screens give the distance in millimetres and some in metres.
    if (const auto distance = number_after(screen, "DISTANCE ="))
        chart_metres = *distance > 100 ? *distance / 1000 : *distance;
}

Task<> LarkCamera::firmware() {
    // After a rejoin the mode stays as it was and no new hello is asked for.
    if (!rejoined()) {
        in_inspection_mode = shutter_open = false;
        co_await until_low(&PcLines::control);
        in_inspection_mode = co_await hello();
    }
    while (in_inspection_mode) {
        const std::uint8_t code = co_await clock_byte(0xFF);
        record({code}, gap_before_byte());
        // The default code of -1 equals no byte, so nothing is slowed unless a test sets it.
        if (code == slow_command.code) co_await sleep(slow_command.busy_for);
        // The mode is settled before serve is called, so the end code itself is never served.
        in_inspection_mode = code != end_of_inspection;
        if (in_inspection_mode) co_await serve(code);
    }
    co_await sleep(reaction);
    set_busy(false);
}

Task<bool> LarkCamera::exchange_greetings() {
    // An ignored hello leaves before any line is touched, so the PC sees no pulse at all.
    if (hellos_to_ignore > 0) {
        --hellos_to_ignore;
        co_return false;
    }
    set_busy(false);
    co_await sleep(2ms);
    lines.data = lines.clock = true;
    co_await sleep(2ms);
    lines.data = false;
    const bool answered = co_await until_low(&PcLines::data, 100ms);
    if (!answered) co_return false;
    co_await sleep(reaction);
    lines.data = true;
    co_return co_await until_high(&PcLines::data, 100ms);
}

Task<std::uint8_t> LarkCamera::clock_byte(std::uint8_t outgoing) {
    co_await sleep(reaction);
    set_busy(false);
    // The PC asks by pulling data low, the camera answers with busy, and the clock may start only
    // after the PC has let data go and busy has dropped again.
    co_await until_low(&PcLines::data);
    co_await begin_byte();
    const Duration start = now();
    set_busy(true);
    co_await until_high(&PcLines::data);
    co_await sleep(reaction);
    set_busy(false);
    co_await sleep(reaction);

    std::uint8_t incoming = 0;
    for (int i = 0; i < 8; ++i) {
        lines.clock = false;
        // Bits go low end first. An outgoing 0xFF keeps the camera's data line high while it only
        // listens.
        lines.data = (outgoing >> i & 1) != 0;
        co_await sleep(half_bit);
        incoming |= pc.data << i;
        lines.clock = true;
        co_await sleep(half_bit);
    }
    set_busy(true);
    // The wait for the PC's request is left out. The reaction added here is the one slept before
    // that wait.
    time_on_wire += now() - start + reaction;
    co_return incoming;
}

Task<std::uint8_t> LarkCamera::receive() {
    const std::uint8_t byte = co_await clock_byte(0xFF);
    frames.back().push_back(byte);
    co_return byte;
}

Task<std::uint16_t> LarkCamera::receive_word() {
    const std::uint8_t high = co_await receive();
    const std::uint8_t low = co_await receive();
    co_return high << 8 | low;
}

Task<> LarkCamera::reply(std::uint8_t byte) { co_await clock_byte(answer(byte)); }

Task<> LarkCamera::reply_word(std::uint16_t word) {
    co_await reply(word >> 8);
    co_await reply(word & 0xFF);
}

// Searches from the top, so the first point not above the count belongs to the highest step
// reached. Even entries are low bytes, and each carry at or below the step adds 256. In the Lark
// 70's initial table step 12 is 45 + 256 = 301 and step 13 is 316, so a count of 310 gives 12. A
// count below every point gives first_step - 1.
int LarkCamera::step_in(const AfTable& table, int count) const {
    for (int step = table.last_step; step >= table.first_step; --step) {
        const int entry = step - table.first_step;
        int point = eeprom[table.first_word + entry / 2] >> entry % 2 * 8 & 0xFF;
        for (const int carry : table.carries) point += step >= carry ? 256 : 0;
        if (count >= point) return step;
    }
    return table.first_step - 1;
}

}  // namespace sim

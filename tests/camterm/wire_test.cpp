/*
 * Drives the two-wire link to the camera against a simulated serial port and checks the exact port
 * writes, the bytes received, the status and the time spent. Most tests prepare the simulated
 * camera or port, run the link code inside call(), and then look at the noted writes and at
 * wire_rx_buffer, which the link code fills. Where record() is called decides what is noted:
 * inside call() it skips the writes of opening the port, before call() it includes them. The last
 * test scripts the camera's line levels itself to force each timeout.
 */
#include <gtest/gtest.h>

#include <set>

#include "camterm/camera_memory.h"
#include "tests/camterm/bench.h"

namespace {

using namespace camterm;
using namespace test;
using platform::Port;
using Fitting = sim::SerialPort::Fitting;
using Writes = std::vector<std::pair<Port, int>>;

// Offsets 3, 4 and 6 from COM1's base 0x3F8. COM2 lies 0x100 lower, so its line control is 0x2FB
// and its modem control 0x2FC.
constexpr Port line_control = 0x3FB;
constexpr Port modem_control = 0x3FC;
constexpr Port modem_status = 0x3FE;

class Wire : public testing::Test, public camterm_bench::Bench {
protected:
    // Notes every write from now on, except to COM1's line control, which the I/O delay is made of.
    void record() {
        // The handler stays in place until another is assigned, so later writes of the same test
        // are added to the same list.
        on_write = [this](Port port, std::uint8_t value) {
            if (port != line_control) writes.emplace_back(port, value);
        };
    }
    Writes writes;
};

Writes outputs(std::initializer_list<int> values) {
    Writes writes;
    for (const int value : values) writes.emplace_back(modem_control, value);
    return writes;
}

// Only the low byte of 0x7709 goes out. For each byte bit 0 of the output falls, bit 1 carries
// eight data bits, and 3 is the resting level: 09 is 00001001, hence 0,0,0,0,2,0,0,2. While the
// answer comes in, FF is sent. The buffer entry behind the answer reads 0xFFFF, which no single
// byte can equal.
TEST_F(Wire, MovesBytesHighBitFirstAndAnswersWithOnes) {
    camera.ram[0xC5] = 0x1E;
    call([&] {
        record();
        EXPECT_EQ(send_frame({0x7709, 0xC5}, 1), WireStatus::done);
    });
    EXPECT_EQ(wire_rx_buffer[0], 0x1E);
    EXPECT_EQ(wire_rx_buffer[1], 0xFFFF);
    EXPECT_EQ(writes, outputs({3,                                //
                               3, 2, 0, 0, 0, 0, 2, 0, 0, 2, 3,  // 09
                               3, 2, 2, 2, 0, 0, 0, 2, 0, 2, 3,  // C5
                               3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3,  // FF
                               3, 3}));
}

TEST_F(Wire, ReceivesWithoutSending) {
    camera.eeprom[7] = 0x55AA;
    call([] {
        EXPECT_EQ(send_frame({0x0A, 7}, 0), WireStatus::done);
        // The command was sent with no answer asked for, so the camera still holds it and a
        // transfer with nothing to send can fetch it, high byte first.
        EXPECT_EQ(wire_transfer(0, 2), WireStatus::done);
    });
    EXPECT_EQ(wire_rx_buffer[0], 0x55);
    EXPECT_EQ(wire_rx_buffer[1], 0xAA);
}

TEST_F(Wire, CalibratesTheDebounceToHalfAMillisecond) {
    hurried = false;
    int delay_writes = 0;
    call([&] {
        // This counts the very writes that record() leaves out. 90909 / 2048 is 44 in whole
        // numbers, so 8 * 46 = 368 writes are expected.
        on_write = [&](Port port, std::uint8_t) { delay_writes += port == line_control; };
        EXPECT_EQ(send_frame({0x0C}, 0), WireStatus::done);
    });
    // A poll is 11 accesses of 1 µs, so 90909 fit into a second. One more delay goes into setting the deadline.
    EXPECT_EQ(delay_writes, 8 * (90909 / 2048 + 1 + 1));
}

TEST_F(Wire, TriesCom2FirstWhereThereIsOne) {
    // The bare COM2 answers as a port but has no interface box, so its break is switched on by the
    // 0x40, the search fails there and goes on to COM1, where it succeeds.
    visit.bench.com2.fitting = Fitting::bare;
    record();
    call([] {});
    EXPECT_EQ(visit.exit->code, 0);
    EXPECT_EQ(writes, (Writes{{0x2F9, 0}, {0x2FB, 0}, {0x2FC, 3}, {0x2FB, 0x40}, {0x3F9, 0}, {0x3FC, 3}}));
}

TEST_F(Wire, WorksOnCom2) {
    visit.bench.com1.fitting = Fitting::missing;
    visit.bench.com2.fitting = Fitting::with_interface_box;
    run(camterm_bench::change_ram_byte());
    EXPECT_EQ(camera.ram[0x12A], 0x5C);
}

TEST_F(Wire, LeavesBreakOffWhereTheInputsNeverGoLow) {
    visit.bench.com1.fitting = Fitting::missing;
    record();
    call([] { EXPECT_EQ(wire_transfer(1, 0), WireStatus::refused); });
    EXPECT_EQ(visit.exit->code, wire_not_found);
    // Here COM1 is tried first. No 0x40 follows for COM2, because break is set only after its
    // inputs have been seen low.
    EXPECT_EQ(writes, (Writes{{0x3F9, 0}, {0x3FC, 3}, {0x2F9, 0}, {0x2FB, 0}, {0x2FC, 3}}));
}

TEST_F(Wire, ChangesNoLineForABadCountOrWithoutACamera) {
    call([&] {
        record();
        // Sent and received bytes together may be at most 256: 200 + 57 is refused, while 200 + 56
        // below gets as far as noticing the missing camera. The negative pairs add up to 1, so
        // each count has to be checked by itself.
        for (const auto& [tx, rx] : {std::pair{0, 0}, {200, 57}, {-1, 2}, {2, -1}})
            EXPECT_EQ(wire_transfer(tx, rx), WireStatus::refused) << tx << ' ' << rx;
        camera.plugged = false;
        EXPECT_EQ(wire_transfer(200, 56), WireStatus::no_camera);
        EXPECT_EQ(wire_line_status(), 0xD000);
        // Once this selection has failed no port is in use: the status is 0, and a count that
        // would otherwise be valid is refused.
        EXPECT_EQ(wire_select_com1(), wire_not_found);
        EXPECT_EQ(wire_line_status(), 0);
        EXPECT_EQ(wire_transfer(1, 0), WireStatus::refused);
        wire_close();
        wire_print_hex(0x0A5F);
    });
    EXPECT_EQ(writes, Writes{});
    EXPECT_EQ(at(0, 0), "0A5F");
}

TEST_F(Wire, SaysInWhichPhaseTheCameraFellSilentAndRestsTheLines) {
    for (int byte = 0; byte < 4; ++byte) {
        camera.cut_at_byte.reset();
        camera.restart();
        call([&] {
            // The limit is counted from the bytes already moved at this moment. Two bytes are sent
            // and two received, so a cut at 0 or 1 hits the sending and at 2 or 3 the receiving.
            camera.cut_at_byte = camera.bytes_moved + byte;
            EXPECT_EQ(send_frame({0x0A, 0}, 2), byte < 2 ? WireStatus::send_late : WireStatus::receive_late);
            EXPECT_EQ(platform::in(modem_control), 3);
        });
        // A transfer that fails must still give the interrupts back.
        EXPECT_FALSE(visit.bench.interrupts_held);
    }
}

TEST_F(Wire, StopsAtAByteThatBreaksOff) {
    camera.breaks_off = [](const sim::Frame& so_far) { return so_far.size() == 1; };
    call([] {
        EXPECT_EQ(send_frame({0x02, 1, 2, 3}, 0), WireStatus::byte_broken);
        EXPECT_EQ(platform::in(modem_control), 3);
    });
    // The broken byte counts as moved, but nothing after it is sent.
    EXPECT_EQ(camera.bytes_moved, 2);
}

TEST_F(Wire, TheSimulatedPortHonoursLoopback) {
    call([] {
        // 0x37 holds the loopback bit 0x10 along with DTR, RTS and OUT1, which come back as DSR,
        // CTS and RI: 0x20 + 0x10 + 0x40 = 0x70. OUT2 is off, so carrier detect stays low.
        platform::out(modem_control, 0x37);
        EXPECT_EQ(platform::in(modem_status), 0x70);
    });
}

// Goes through these levels of its lines, each for its time, and stays at the last or begins again.
class FaultyCamera final : public sim::Camera {
public:
    // A phase without a length lasts forever, so a list ending in one stays there; if all have
    // lengths, the list repeats.
    struct Phase {
        sim::CameraLines lines;
        Duration length = forever;
    };
    std::vector<Phase> phases{{}};

private:
    void follow(const platform::Screen&) override {}
    sim::Task<> firmware() override {
        for (std::size_t i = 0;; i = (i + 1) % phases.size()) {
            lines = phases[i].lines;
            co_await sleep(phases[i].length);
        }
    }
};

TEST(FaultyWire, EveryWaitEndsWithTheDeadlineAndTheClosingOneSecondLater) {
    constexpr sim::CameraLines busy{.busy = true};
    constexpr sim::CameraLines clock_high{.clock = true, .busy = true};
    // The deadline is ten seconds. The closing wait adds one more only while the camera is still
    // busy, so the short pulses, too brief to count as busy, end at 10 and the other two at 11.
    const struct {
        const char* fault;
        std::vector<FaultyCamera::Phase> phases;
        WireStatus status;
        int seconds;
        std::set<int> outputs;
    } cases[] = {
        {"always busy", {{busy}}, WireStatus::never_idle, 11, {3}},
        {"busy for less than the debounce", {{{}, 200us}, {busy, 400us}}, WireStatus::send_late, 10, {3}},
        {"clock stuck high", {{{}, 1ms}, {busy, 1ms}, {clock_high}}, WireStatus::send_late, 11, {0, 1, 2, 3}},
    };
    FaultyCamera camera;
    Visit visit{camera};
    camera.plugged = false;
    const auto program = [&] {
        open_tool();
        const int found = wire_init();
        camera.plugged = true;
        for (const auto& [fault, phases, status, seconds, outputs] : cases) {
            // The deadline lies in the next minute.
            visit.clock.wait_until(std::chrono::ceil<std::chrono::minutes>(visit.clock.now()) + 55s);
            const Duration start = visit.clock.now();
            camera.phases = phases;
            camera.restart();
            std::set<int> written;
            visit.bench.on_write = [&](Port port, std::uint8_t value) {
                if (port == modem_control) written.insert(value);
            };
            EXPECT_EQ(send_frame({0}, 0), status) << fault;
            EXPECT_EQ((visit.clock.now() - start) / 1s, seconds) << fault;
            EXPECT_EQ(written, outputs) << fault;
        }
        return found;
    };
    visit.play(program, {});
}

}  // namespace

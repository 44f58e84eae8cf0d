// The port driver against lines that are scripted read by read.
#include "dlcheck/port_driver.h"

#include <gtest/gtest.h>

#include "sim/virtual_clock.h"
#include "tests/support/technician.h"

namespace {

using namespace dlcheck;
using namespace platform;
using enum FrameStatus;

// What a port gives: each digit is one read, and after the last the final pattern repeats for ever.
struct Reads {
    std::string first;
    std::string then = "0";
    // Goes on counting past the scripted part, so the tests can tell how many reads a failure
    // took.
    std::size_t count = 0;

    int next() {
        const std::size_t i = count++;
        // With first "1" and then "001", the reads are 1, 0, 0, 1, 0, 0, 1 and so on. `then` must
        // not be empty, as its length is the divisor.
        return (i < first.size() ? first[i] : then[(i - first.size()) % then.size()]) - '0';
    }
};

std::string times(int count, const std::string& reads) { return count == 0 ? "" : reads + times(count - 1, reads); }

// On port B, 1 is the camera line and 4 its clock.
const std::string handshake = "000011";
// For each bit the clock is seen high twice (5 is clock and line together) and then low twice,
// since a level counts only after two equal reads.
const std::string byte_taken = handshake + times(8, "5511");

// Stands in for the bus: it feeds the driver the scripted reads and records each write, its time
// and the guard it fell under. The driver needs a running machine, so each operation goes through
// run.
class Lines final : public Bus {
public:
    Lines(Reads port_b, Reads lid = {}) : b(std::move(port_b)), c(std::move(lid)) {}

    Reads b;
    Reads c;
    std::vector<int> port_a;
    std::vector<int> guarded_writes;  // how many each guard held
    // The bus takes no time, so the clock moves only for the driver's pauses and rests.
    std::vector<Duration> read_at;
    std::vector<Duration> written_at;

    // The status travels as the program's exit code, and is cast back here.
    FrameStatus run(const std::function<FrameStatus()>& operation, const test::Script& script = {}) {
        test::Technician technician(clock_);
        technician.script.assign(script.begin(), script.end());
        Machine machine{clock_, *this, technician};
        return static_cast<FrameStatus>(machine.run([&] { return static_cast<int>(operation()); }).code);
    }

    Duration now() { return clock_.now(); }

    Reply transfer(Frame frame) {
        Patience patience(1s);
        Reply reply{};
        run([&] { return (reply = transfer_frame(frame, patience)).status; });
        return reply;
    }

private:
    std::optional<std::string> claim(PortRange) override { return std::nullopt; }
    std::uint8_t in(Port port) override {
        read_at.push_back(clock_.now());
        // The bits that a script does not set read as 1: port B leaves only bits 0 and 2 to it,
        // the lid's port only bit 0.
        return port == 0x301 ? b.next() | 0xFA : c.next() | 0xFE;
    }
    void out(Port, std::uint8_t value) override {
        port_a.push_back(value);
        written_at.push_back(clock_.now());
        if (held_) ++guarded_writes.back();
    }
    // Each hold opens a new count before a guarded write can come, so out() finds one to add to.
    void hold_interrupts(bool held) override {
        held_ = held;
        if (held) guarded_writes.push_back(0);
    }

    sim::VirtualClock clock_;
    bool held_ = false;
};

// What port A is given for each byte when no read is wasted: the request, the eight bits, and the idle level.
std::vector<int> on_the_wire(std::initializer_list<int> bytes) {
    std::vector<int> writes;
    for (const int byte : bytes) {
        // A byte makes ten writes: 0x80 gives 0, then 1 and seven zeros, then 0xFF.
        writes.push_back(0);
        for (int bit = 7; bit >= 0; --bit) writes.push_back(byte >> bit & 1);
        writes.push_back(0xFF);
    }
    return writes;
}

TEST(DlPortDriver, BuildsEachKindOfFrameFromTheLowBitsOfItsArguments) {
    // Address F1E0 keeps twelve bits and goes out as 1E0, data -14 as F2 and 300 as 44, and kind 9
    // is sent as kind 1. The unknown kinds must write nothing at all.
    const struct {
        int kind;
        Address address;
        int data;
        std::vector<int> writes;
        FrameStatus status;
    } cases[] = {
        {1, 0xFF5, 15, on_the_wire({0x2F, 0xF5, 0x0F}), done},
        {2, 0xF1E0, -14, on_the_wire({0x31, 0xE0, 0xF2}), done},
        {9, 0x00D, 300, on_the_wire({0x20, 0x0D, 44}), done},
        {5, 0xFFF, 1, on_the_wire({0x60}), done},
        {6, 0xFFF, 1, on_the_wire({0x80}), left},
        {0, 1, 1, {}, unknown_kind},
        {7, 1, 1, {}, unknown_kind},
    };
    for (const auto& [kind, address, data, writes, status] : cases) {
        Lines lines({"", byte_taken});
        EXPECT_EQ(lines.transfer({static_cast<FrameKind>(kind), address, data}).status, status) << kind;
        EXPECT_EQ(lines.port_a, writes) << kind;
    }
}

TEST(DlPortDriver, GuardsEachByteFromItsRequestOnButNoWaitForTheLid) {
    Lines reading({times(2, byte_taken) + handshake + times(8, "440000")});
    EXPECT_EQ(reading.transfer({FrameKind::read_byte}).status, done);
    // The two bytes sent hold ten writes each; the byte received holds just the request and the
    // idle level.
    EXPECT_EQ(reading.guarded_writes, (std::vector{10, 10, 2}));

    Lines lid_open({}, {"", "1"});
    EXPECT_EQ(lid_open.transfer({FrameKind::execute}).status, send_not_ready);
    EXPECT_TRUE(lid_open.guarded_writes.empty());
}

// The camera clocks on once it has the request, so a rest that a guard has earned comes before the wait for ready.
TEST(DlPortDriver, RestsBeforeItLooksForTheCameraAndNeverBetweenItsReadyAndTheRequest) {
    Lines lines({"", byte_taken});
    Duration rest_earned_at{};
    lines.run([&] {
        {
            const InterruptGuard earlier;
            for (const auto end = read_clock() + 400ms; read_clock() < end;) continue;
        }
        rest_earned_at = lines.now();
        Patience patience(1s);
        return transfer_frame({FrameKind::execute}, patience).status;
    });
    // The guard was held for 400 ms, and at least an eighth of that, 50 ms, must pass before the
    // first read.
    EXPECT_GE(lines.read_at.front() - rest_earned_at, 400ms / 8);
    // As the bus takes no time, equal times mean that there was no pause between the first look
    // and the request.
    EXPECT_EQ(lines.written_at.front(), lines.read_at.front());
}

TEST(DlPortDriver, TakesALevelOnlyFromTwoReadsInARowAndWritesAgainAfterEachMiss) {
    const std::string noisy_handshake = "010000" + std::string("1011");
    Lines sending({noisy_handshake + "5155" + "1511" + times(7, "5511")});
    EXPECT_EQ(sending.transfer({FrameKind::leave}).status, left);
    // The first miss in the handshake comes before the request and writes nothing. The next
    // repeats the request, and the one at the first bit's rising clock repeats that bit; the miss
    // at its falling clock adds no write.
    EXPECT_EQ(sending.port_a, (std::vector{0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0xFF}));

    // In the first bit the reads 0 and 1 disagree and are taken again as 1 and 1. Six zeros and a
    // last 1 follow: 1000 0001.
    Lines receiving({times(2, byte_taken) + handshake + "4400" + "0111" + times(6, "440000") + "440011"});
    EXPECT_EQ(receiving.transfer({FrameKind::read_byte}).result, 0x81);
}

TEST(DlPortDriver, NamesEachFailureAfterItsCountOfPollsAndLeavesTheLineIdle) {
    const struct {
        Reads reads;
        FrameStatus sending;
        std::size_t sending_polls;
        FrameStatus receiving;
        std::size_t receiving_polls;
    } cases[] = {
        {{"", "1"}, send_not_ready, 65535, receive_not_ready, 65535},
        {{"", "001"}, send_unsteady, 15 * 3, receive_unsteady, 15 * 3},
        {{"0000", "0"}, send_no_acknowledge, 65535, receive_no_acknowledge, 65535},
        {{handshake, "1"}, send_no_clock, 36863, receive_no_clock, 65535},
        {{handshake + "55", "5"}, send_no_clock, 36863, receive_no_clock, 65535},
    };
    for (const auto& [reads, sending, sending_polls, receiving, receiving_polls] : cases) {
        Lines sender(reads);
        EXPECT_EQ(sender.transfer({FrameKind::leave}).status, sending);
        // A level that fails at once costs one read a poll. The unsteady camera costs three in
        // each of its 15 tries: two that look ready and one that does not.
        EXPECT_EQ(sender.b.count, reads.first.size() + sending_polls);
        EXPECT_EQ(sender.port_a.back(), 0xFF);

        // The command's two bytes must get through first, so that the failure meets the reply.
        Lines receiver({times(2, byte_taken) + reads.first, reads.then});
        EXPECT_EQ(receiver.transfer({FrameKind::read_cell}).status, receiving);
        EXPECT_EQ(receiver.b.count, receiver.b.first.size() + receiving_polls);
        EXPECT_EQ(receiver.port_a.back(), 0xFF);
    }

    Lines noise({times(2, byte_taken) + handshake + "440011" + "4400", "01"});
    const Reply reply = noise.transfer({FrameKind::read_byte});
    EXPECT_EQ(reply.status, receive_noise);
    EXPECT_EQ(reply.result, 0);
    // The data reads alternate between 0 and 1, so each of the 65535 polls takes two reads and
    // never agrees. The bit already received is dropped from the result.
    EXPECT_EQ(noise.b.count, noise.b.first.size() + 2 * 65535);
}

TEST(DlPortDriver, AnOpenLidCostsNeitherAPollNorARetry) {
    Lines first_check({"111" + std::string("00"), "1"}, {"1"});
    EXPECT_EQ(first_check.transfer({FrameKind::execute}).status, send_not_ready);
    // Three polls miss, then two reads find the camera ready while the lid is open. Those two are
    // free and the count goes on from three: 3 + 2 + 65532 = 2 + 65535.
    EXPECT_EQ(first_check.b.count, 2 + 65535);

    // Twenty rounds meet an open lid, more than the 15 tries that an unsteady camera gets, and the
    // frame still goes out.
    Lines second_check({times(20, handshake) + byte_taken}, {times(20, "001")});
    EXPECT_EQ(second_check.transfer({FrameKind::execute}).status, done);

    // Here neither polls nor tries run out, so it is the patience of one second that ends the
    // wait.
    Lines for_ever({"", handshake}, {"", "001"});
    EXPECT_EQ(for_ever.transfer({FrameKind::execute}).status, send_not_ready);
}

TEST(DlPortDriver, TheWakeUpSaysHowFarItCame) {
    const struct {
        Reads camera;
        Reads lid;
        FrameStatus status;
        std::vector<int> port_a;
    } cases[] = {
        {{"110011"}, {"11"}, done, {0, 0xFF}},
        {{}, {"", "10"}, lid_not_open, {}},
        {{}, {"11"}, no_wakeup_answer, {}},
        {{"", "1"}, {"11"}, wakeup_unfinished, {}},
        {{"11"}, {"11"}, wakeup_unfinished, std::vector(1 + 65535, 0)},
    };
    for (const auto& [camera, lid, status, port_a] : cases) {
        Lines lines(camera, lid);
        EXPECT_EQ(lines.run(wakeup_handshake), status);
        // In the last row the camera never answers the request, which is written once and again
        // after each of 65535 misses. The line is not set idle then.
        EXPECT_EQ(lines.port_a, port_a);
    }
    const test::watch at_once{0s};
    EXPECT_EQ(Lines({}, {"", "1"}).run(wakeup_handshake, test::keys(at_once, "x", at_once, test::esc)), escaped);
}

}  // namespace

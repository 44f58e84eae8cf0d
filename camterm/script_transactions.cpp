// The statements that send any bytes: COM, SIO and RUN, and MOD with its flags.
#include <algorithm>
#include <vector>

#include "camterm/dialogue.h"
#include "camterm/script_keywords.h"
#include "camterm/script_state.h"
#include "camterm/tool_console.h"
#include "camterm/wire.h"

namespace camterm {
namespace {

using Words = std::vector<std::uint16_t>;

constexpr int reply_bytes_in_a_row = 13;

void check_counts(int tx_count, int rx_count) {
    if (tx_count < 0 || rx_count < 0 || tx_count + rx_count > wire_capacity) throw Refusal{"count beyond the buffers"};
}

// A line is too short to hold more words than the buffer, and there are fewer variables.
void load_transmit_buffer(const Words& words) {
    std::ranges::copy(words, wire_tx_buffer.begin());
    script.transmit_count = static_cast<int>(words.size());
}

struct Reply {
    int count = 0;
    std::span<std::int32_t> variables{};  // none if the script does not keep the bytes
};

// The count in field k, 0 if it is missing, and the variables that the next field names.
Reply expected_reply(const Statement& line, int k, int tx_count) {
    const int count = parse_int(line.optional(k));
    check_counts(tx_count, count);
    const std::string destination = line.optional(k + 1);
    return is_intw(destination) ? Reply{count, intw_run(destination, count)} : Reply{count};
}

void show_transaction(int rx_count) {
    blank_at(0, 23, 79);
    print_at(2, 23, format("count=%d CMD=", static_cast<std::int32_t>(script.transaction_count)));
    for (int i = 0; i < script.transmit_count; ++i) print(format(" %02X", wire_tx_buffer[i]));
    if (rx_count > 0) print(" RET=");
    for (int i = 0; i < rx_count; ++i) {
        if (i >= reply_bytes_in_a_row) goto_xy(62, 23);
        print(format(" %02X", wire_rx_buffer[i]));
    }
}

// Sends the transmit buffer, and shows how that went.
bool transact(const Reply& reply) {
    if (wire_transfer(script.transmit_count, reply.count) != WireStatus::done) {
        report_link_failure();
        return false;
    }
    std::copy_n(wire_rx_buffer.begin(), reply.variables.size(), reply.variables.begin());
    show_transaction(reply.count);
    return true;
}

// RUN,INTWk,tx count,rx count,INTWj
Reply prepare_from_variables(const Statement& line, std::string_view first) {
    const int tx_count = parse_int(line.operand(2));
    const Reply reply = expected_reply(line, 3, tx_count);
    const auto variables = intw_run(first, tx_count);
    load_transmit_buffer(Words(variables.begin(), variables.end()));
    if (line.optional(3).empty()) throw MissingOperand{};
    return reply;
}

}  // namespace

void set_mode_flags(const Statement& line) {
    script_mode_flags.no_key_after_run |= parse_int(line.operand(1)) != 0;
    script_mode_flags.no_reply_lines |= parse_int(line.operand(2)) != 0;
    script_mode_flags.keep_value_row |= parse_int(line.operand(3)) != 0;
}

void prepare_command(const Statement& line) {
    Words words;
    std::string field;
    for (int k = 1; !(field = line.optional(k)).empty(); ++k) words.push_back(parse_int(field));
    load_transmit_buffer(words);
}

void send_and_receive(const Statement& line) {
    ++script.transaction_count;
    Words words;
    std::string field;
    int k = 1;
    for (; !(field = line.optional(k)).empty() && field != "RCV"; ++k) words.push_back(word_value(field));
    if (field.empty()) return load_transmit_buffer(words);

    const Reply reply = expected_reply(line, k + 1, static_cast<int>(words.size()));
    load_transmit_buffer(words);
    if (transact(reply)) print_blanks(12);
}

void run_command(const Statement& line) {
    ++script.transaction_count;
    const std::string first = line.optional(1);
    const Reply reply =
        is_intw(first) ? prepare_from_variables(line, first) : expected_reply(line, 1, script.transmit_count);
    if (!transact(reply)) return script.end_pass();

    print_blanks(28);
    for (int i = 0; i < reply.count; ++i) {
        const int byte = wire_rx_buffer[i];
        add_reply_line(script_mode_flags.no_reply_lines ? "" : format("data%5d=%02Xh  %3dd", i + 1, byte, byte));
    }
    if (!script_mode_flags.no_key_after_run) {
        print_at(20, 23, "Hit Any Key !!");
        wait_key();
    }
    blank_at(0, 23, 75);
}

}  // namespace camterm

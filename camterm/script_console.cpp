// The statements for the screen, the keyboard and the clock.
#include <optional>

#include "camterm/script_keywords.h"
#include "camterm/script_state.h"
#include "camterm/tool_console.h"
#include "platform/timing.h"

namespace camterm {
namespace {

using namespace std::chrono_literals;

constexpr int list_top = 4;
constexpr int list_rows = 19;
constexpr int reply_column = 10;
constexpr int value_column = 40;
constexpr std::size_t input_width = 11;

void add_line(int x, int& row, std::string_view text) {
    print_at(x, list_top + row, text);
    row = (row + 1) % list_rows;
}

std::string integer_text(std::int32_t value, std::string_view form) {
    const auto bits = static_cast<std::uint32_t>(value);
    if (form.starts_with('H')) return format("%*XH", value < 0x100 ? 2 : value < 0x10000 ? 4 : 8, bits);
    if (form.starts_with('D')) return format("%d", value);
    return format("%XH  %d", bits, value);
}

constexpr int last_two_digits_in_bcd(int number) { return number / 10 % 10 << 4 | number % 10; }

}  // namespace

void add_value_line(std::string_view text) { add_line(value_column, script.value_row, text); }

void end_value_list() { blank_at(value_column, list_top + script.value_row, 39); }

void add_reply_line(std::string_view text) { add_line(reply_column, script.reply_row, text); }

void clear_rows(const Statement&) {
    blank_rows(1, 23, 80);
    cursor_on();
}

void show_variable(const Statement& line) {
    const std::string name = line.operand(1);
    if (is_intw(name)) {
        const std::int32_t value = intw(name);
        add_value_line(
            format("INTW%d=%08XH %11dD   ", variable_number(name), static_cast<std::uint32_t>(value), value));
    }
    if (is_flow(name)) add_value_line(format("FLOW%d=%f", variable_number(name), flow(name)));
    end_value_list();
}

void show_at(const Statement& line) {
    const auto x = static_cast<std::int16_t>(long_value(line.operand(1)));
    const auto y = static_cast<std::int16_t>(long_value(line.operand(2)));
    goto_xy(x, y);
    const std::string item = line.operand_as_read(3);
    const std::string name = upper_case(item);
    if (is_intw(name))
        print(integer_text(intw(name), line.optional(4)));
    else
        print(is_flow(name) ? format("%f", flow(name)) : item);
}

void beep(const Statement& line) {
    for (int count = scan_decimal(line.operand(1)); count > 0; --count) ring_bell();
}

void get_key(const Statement& line, int (*take_key)()) {
    const std::string destination = line.optional(1);
    std::int32_t* const variable = is_intw(destination) ? &intw(destination) : nullptr;
    cursor_off();
    const int key = upper_case_key(take_key());
    if (variable) *variable = key;
}

void input_number(const Statement& line) {
    const auto x = static_cast<std::int16_t>(long_constant(line.operand(1)));
    const auto y = static_cast<std::int16_t>(long_constant(line.operand(2)));
    const std::string destination = line.operand(3);
    std::int32_t* const integer = is_intw(destination) ? &intw(destination) : nullptr;
    float* const floating = is_flow(destination) ? &flow(destination) : nullptr;

    // A variable asks again for a number that it cannot take.
    Input input{};
    std::optional<std::int32_t> whole;
    std::optional<double> real;
    do {
        input = input_field(x, y, "", input_width);
        whole = parse_long(input.text).value;
        real = parse_double(input.text);
    } while ((integer && !whole) || (floating && !real));
    if (integer) *integer = *whole;
    if (floating) *floating = static_cast<float>(*real);
    script.INTW[0] = input.key;
    cursor_off();
}

// To the end of the second in which that time is up.
void wait_seconds(const Statement& line) {
    const std::chrono::seconds length(scan_decimal(line.operand(1)));
    const auto last_second = platform::read_time_of_day().since_epoch + length;
    platform::long_delay(length);
    while (platform::read_time_of_day().since_epoch <= last_second) platform::delay(10ms);
}

void get_time(const Statement& line) {
    auto variable = intw_run(line.operand(1), 6).begin();
    const platform::TimeOfDay now = platform::read_time_of_day();
    for (const int part : {now.year, now.month, now.day, now.hour, now.minute, now.second})
        *variable++ = last_two_digits_in_bcd(part);
}

}  // namespace camterm

// The statements that read and write the camera's RAM and EEPROM.
#include "camterm/camera_memory.h"
#include "camterm/dialogue.h"
#include "camterm/model_definition.h"
#include "camterm/script_keywords.h"
#include "camterm/script_state.h"
#include "camterm/tool_console.h"
#include "platform/numbers.h"

namespace camterm {
namespace {

using platform::high_byte;
using platform::low_byte;
using platform::make_word;

// What EEPWV and EEPWVW leave in INTW0.
constexpr int verified = 0;
constexpr int not_verified = 255;

// The letters that follow a keyword and choose its form.
std::string_view form_after(std::string_view keyword, const Statement& line) {
    return from_column(line.keyword(), keyword.size());
}

// A statement of several accesses makes them all, and then reports a failure once.
class RamAccesses {
public:
    std::uint8_t read(int address) {
        const RamReading reading = read_ram_byte(static_cast<std::uint16_t>(address));
        failed_ |= reading.status != WireStatus::done;
        return reading.value;
    }
    void write(int address, int value) {
        failed_ |= write_ram_byte(static_cast<std::uint16_t>(address), low_byte(value)) != WireStatus::done;
    }
    void report() const {
        if (failed_) report_link_failure();
    }

private:
    bool failed_ = false;
};

std::uint8_t eeprom_address(std::string_view operand) { return low_byte(word_value(operand)); }

constexpr std::uint16_t swapped(int word) { return make_word(low_byte(word), high_byte(word)); }

// The reading decides, whatever the write's own status. A model that cannot read has only that to go by.
void write_and_verify(std::uint8_t address, std::uint16_t word) {
    if (model.EW == 0) return;
    const WireStatus status = write_eeprom_word(address, word);
    if (model.ER != 0)
        script.INTW[0] = read_eeprom_word(address) == word ? verified : not_verified;
    else if (status != WireStatus::done)
        script.INTW[0] = not_verified;
}

}  // namespace

void set_ram_bytes(const Statement& line) {
    RamAccesses ram;
    for (int k = 1;; k += 2) {
        const std::string address = line.optional(k);
        const std::string value = line.optional(k + 1);
        if (address.empty() || value.empty()) break;
        ram.write(parse_int(address), parse_int(value));
    }
    ram.report();
}

void show_ram_bytes(const Statement& line) {
    add_value_line(format("tcount=%d                    ", static_cast<std::int16_t>(script.transaction_count)));
    print_at(40, 2, shift_jis("ＲＡＭ"));
    std::string field;
    for (int k = 1; !(field = line.optional(k)).empty(); ++k) {
        const std::uint16_t address = parse_int(field);
        if (model.ram_read_command(high_byte(address)) == 0) return script.end_run();
        const auto [status, value] = read_ram_byte(address);
        if (status != WireStatus::done) {
            report_link_failure();
            break;
        }
        add_value_line(format("addr=%4Xh data=%02Xh %3dd ", address, value, value));
    }
    end_value_list();
    if (!script_mode_flags.keep_value_row) script.value_row = 0;
}

void get_ram(const Statement& line, int size) {
    const std::string destination = line.operand(1);
    if (!is_intw(destination)) return;
    std::int32_t& variable = intw(destination);
    const std::uint16_t address = word_value(line.operand(2));
    const bool little_endian = form_after("GETRAMW", line).starts_with('I');

    RamAccesses ram;
    variable = 0;
    for (int i = 0; i < size; ++i) variable |= ram.read(address + i) << 8 * (little_endian ? i : size - 1 - i);
    ram.report();
}

void put_ram_byte(const Statement& line) {
    const std::uint16_t address = word_value(line.operand(1));
    RamAccesses ram;
    ram.write(address, long_value(line.operand(2)));
    ram.report();
}

// The highest byte goes first, in either order of addresses.
void put_ram(const Statement& line, int size) {
    const std::uint16_t address = word_value(line.operand(1));
    const std::int32_t value = numbered_intw(line.operand(2));
    const bool little_endian = form_after("PUTRAMW", line).starts_with('I');

    RamAccesses ram;
    for (int i = size - 1; i >= 0; --i) ram.write(address + (little_endian ? i : size - 1 - i), value >> 8 * i);
    ram.report();
}

void get_eeprom(const Statement& line) {
    const std::string destination = line.operand(1);
    if (!is_intw(destination)) return;
    std::int32_t& variable = intw(destination);
    const std::uint8_t address = eeprom_address(line.operand(2));
    if (model.ER == 0) return;

    const auto word = read_eeprom_word(address);
    if (!word) {
        report_link_failure();
        return script.end_pass();
    }
    const std::string_view form = form_after("GETEEP", line);
    if (form.starts_with('W')) variable = static_cast<std::int16_t>(form.starts_with("WI") ? swapped(*word) : *word);
    if (form.starts_with('H')) variable = high_byte(*word);
    if (form.starts_with('L')) variable = low_byte(*word);
}

void put_eeprom_word(const Statement& line) {
    const std::uint8_t address = eeprom_address(line.operand(1));
    auto word = static_cast<std::uint16_t>(numbered_intw(line.operand(2)));
    if (form_after("PUTEEPW", line).starts_with('I')) word = swapped(word);
    if (model.EW != 0 && write_eeprom_word(address, word) != WireStatus::done) report_link_failure();
}

void verify_eeprom_word(const Statement& line) {
    const std::uint8_t address = eeprom_address(line.operand(1));
    const std::int32_t value = numbered_intw(line.operand(2));
    const std::string low = line.optional(3);
    write_and_verify(address, is_intw(low) ? make_word(value, intw(low)) : static_cast<std::uint16_t>(value));
}

void verify_eeprom_byte(const Statement& line) {
    const std::uint8_t address = eeprom_address(line.operand(1));
    const std::int32_t byte = numbered_intw(line.operand(2));
    if (model.ER == 0) return;

    const auto old = read_eeprom_word(address);
    if (!old)
        script.INTW[0] = not_verified;
    else if (form_after("EEPWV", line).starts_with('H'))
        write_and_verify(address, make_word(byte, low_byte(*old)));
    else
        write_and_verify(address, make_word(high_byte(*old), byte));
}

}  // namespace camterm

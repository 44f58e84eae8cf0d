#include "camterm/script_statement.h"

#include "camterm/script_state.h"
#include "camterm/text_util.h"

namespace camterm {
namespace {

int existing_variable(std::int64_t number) {
    if (number < 0 || number >= script_variables) throw Refusal{"variable outside 0 to 62"};
    return static_cast<int>(number);
}

}  // namespace

std::string Statement::optional(int k) const { return upper_case(get_field(line_, k)); }

std::string Statement::operand(int k) const { return upper_case(operand_as_read(k)); }

std::string Statement::operand_as_read(int k) const {
    std::string field = get_field(line_, k);
    if (field.empty()) throw MissingOperand{};
    return field;
}

int variable_number(std::string_view operand) { return existing_variable(scan_integer(from_column(operand, 4), 10)); }

std::int32_t& intw(std::string_view operand) { return script.INTW[variable_number(operand)]; }

float& flow(std::string_view operand) { return script.FLOW[variable_number(operand)]; }

std::span<std::int32_t> intw_run(std::string_view operand, int count) {
    const int first = variable_number(operand);
    if (count > 0) existing_variable(first + count - 1);
    return std::span(script.INTW).subspan(first, count);
}

std::int32_t numbered_intw(std::string_view operand) {
    return is_intw(operand) ? intw(operand) : script.INTW[existing_variable(long_constant(operand))];
}

std::int32_t long_constant(std::string_view operand) {
    const LongNumber number = parse_long(operand);
    if (number.value) return *number.value;
    throw Refusal{number.cut ? "number beyond 15 characters" : "number does not fit 32 bits"};
}

std::uint16_t word_value(std::string_view operand) {
    return static_cast<std::uint16_t>(is_intw(operand) ? intw(operand) : parse_int(operand));
}

std::int32_t long_value(std::string_view operand) { return is_intw(operand) ? intw(operand) : long_constant(operand); }

double floating_value(std::string_view operand) {
    if (is_intw(operand)) return static_cast<float>(intw(operand));
    if (is_flow(operand)) return flow(operand);
    if (const auto value = parse_double(operand)) return *value;
    throw Refusal{"number beyond 11 characters"};
}

}  // namespace camterm

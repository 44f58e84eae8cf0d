// The statements that compute.
#include <cmath>

#include "camterm/script_keywords.h"
#include "platform/numbers.h"

namespace camterm {
namespace {

constexpr Refusal division_overflow{"division overflows"};

template <class Number>
Number result_of(Number left, Arithmetic operation, Number right) {
    switch (operation) {
        case Arithmetic::move: break;
        case Arithmetic::add: return left + right;
        case Arithmetic::subtract: return left - right;
        case Arithmetic::multiply: return left * right;
        case Arithmetic::divide:
            if (right == 0) throw Refusal{"division by zero"};
            return left / right;
    }
    return right;
}

// Computed in 64 bits and wrapped into 32.
void calculate_integer(std::int32_t& variable, Arithmetic operation, std::int32_t source) {
    const auto exact = result_of<std::int64_t>(variable, operation, source);
    if (operation == Arithmetic::divide && !std::in_range<std::int32_t>(exact)) throw division_overflow;
    variable = static_cast<std::int32_t>(exact);
}

// Computed in 64 bits and rounded to 32.
void calculate_floating(float& variable, Arithmetic operation, double source) {
    const auto rounded = static_cast<float>(result_of<double>(variable, operation, source));
    if (operation == Arithmetic::divide && std::isinf(rounded)) throw division_overflow;
    variable = rounded;
}

std::int32_t integer_source(std::string_view operand) {
    if (!is_flow(operand)) return long_value(operand);
    if (const auto whole = platform::truncated<std::int32_t>(flow(operand))) return *whole;
    throw Refusal{"FLOW does not fit an INTW"};
}

double value_of(Function function, double argument) {
    if (function == Function::square_root) {
        if (argument >= 0) return std::sqrt(argument);
        throw Refusal{"root outside its domain"};
    }
    if (argument > 0) return function == Function::natural_logarithm ? std::log(argument) : std::log10(argument);
    throw Refusal{"logarithm outside its domain"};
}

}  // namespace

void calculate(const Statement& line, Arithmetic operation) {
    const std::string destination = line.operand(1);
    const std::string source = line.operand(2);
    if (is_intw(destination)) calculate_integer(intw(destination), operation, integer_source(source));
    if (is_flow(destination)) calculate_floating(flow(destination), operation, floating_value(source));
}

void apply_function(const Statement& line, Function function) {
    const std::string variable = line.operand(1);
    if (is_flow(variable)) flow(variable) = static_cast<float>(value_of(function, flow(variable)));
}

void combine_bits(const Statement& line, Logic operation) {
    const std::string destination = line.operand(1);
    const std::string source = line.operand(2);
    if (!is_intw(destination) || is_flow(source)) return;
    switch (operation) {
        case Logic::both: intw(destination) &= long_value(source); break;
        case Logic::either: intw(destination) |= long_value(source); break;
        case Logic::exactly_one: intw(destination) ^= long_value(source); break;
    }
}

}  // namespace camterm

// One line of a script, and the forms of its operands.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace camterm {

// Thrown where a statement lacks an operand: it does no more, and the pass goes on.
struct MissingOperand {};

// Thrown before a statement has done anything: the run ends, with a message.
struct Refusal {
    const char* reason;
};

// Operands count from 1, and come in upper case unless they are asked for as read.
class Statement {
public:
    explicit Statement(std::string line) : line_(std::move(line)), keyword_(optional(0)) {}

    // The whole first field, which may go on past the keyword: GETRAMWI.
    const std::string& keyword() const { return keyword_; }

    // Empty if it is missing.
    std::string optional(int k) const;
    std::string operand(int k) const;
    std::string operand_as_read(int k) const;

private:
    std::string line_;
    std::string keyword_;
};

inline bool is_intw(std::string_view operand) { return operand.starts_with("INTW"); }
inline bool is_flow(std::string_view operand) { return operand.starts_with("FLOW"); }

// The number after the four letters. This and all that follow refuse a variable that does not exist.
int variable_number(std::string_view operand);

std::int32_t& intw(std::string_view operand);
float& flow(std::string_view operand);
// That many variables, from the one named on.
std::span<std::int32_t> intw_run(std::string_view operand, int count);
// For the operands that are always a variable, with or without its letters.
std::int32_t numbered_intw(std::string_view operand);

// A constant by the 32-bit parser. A decimal one that is cut, or that does not fit 32 bits, is refused.
std::int32_t long_constant(std::string_view operand);

// An INTW variable, or a constant by the 16-bit or the 32-bit parser.
std::uint16_t word_value(std::string_view operand);
std::int32_t long_value(std::string_view operand);
// A variable of either kind, or a constant by the floating parser, which refuses a cut one.
double floating_value(std::string_view operand);

}  // namespace camterm

// The statements that decide which line comes next.
#include "camterm/script_keywords.h"
#include "camterm/script_state.h"

namespace camterm {
namespace {

enum class LabelMark { colon, any_character };

// A label that is not there leaves the file at its end, which ends the pass.
void jump(std::string_view target, LabelMark mark) {
    script.reopen();
    while (const auto line = script.file.next()) {
        const std::string label = get_field(*line, 0);
        if (from_column(label, 1) == target && (mark == LabelMark::any_character || label.starts_with(':'))) return;
    }
}

void call(std::string_view target, LabelMark mark) {
    if (script.gosub_stack.size() == gosub_depth) throw Refusal{"GOSUB stack is full"};
    script.gosub_stack.push_back(script.file.line_number());
    jump(target, mark);
}

float compared_value(std::string_view operand) {
    if (!operand.starts_with('\'')) return static_cast<float>(floating_value(operand));
    return operand.size() > 1 ? static_cast<std::uint8_t>(operand[1]) : 0;
}

bool holds(float left, std::string_view relation, float right) {
    if (relation.starts_with("!=")) return left != right;
    if (relation.starts_with(">=")) return left >= right;
    if (relation.starts_with("<=")) return left <= right;
    if (relation.starts_with('=')) return left == right;
    if (relation.starts_with('>')) return left > right;
    if (relation.starts_with('<')) return left < right;
    return true;
}

}  // namespace

void end_script(const Statement&) { script.end_run(); }

void repeat(const Statement& line) {
    if (script.repeat_count == repeat_not_set) script.repeat_count = scan_decimal(line.operand(1));
}

void branch(const Statement& line) {
    const float left = compared_value(line.operand(1));
    const std::string relation = line.operand(2);
    if (!holds(left, relation, compared_value(line.operand(3)))) return;

    const std::string target = line.operand_as_read(4);
    if (target.starts_with("GOSUB") || target.starts_with("gosub"))
        call(line.operand_as_read(5), LabelMark::any_character);
    else
        jump(target, LabelMark::any_character);
}

void go(const Statement& line) {
    const std::string target = line.operand_as_read(1);
    if (line.keyword().starts_with("GOSUB"))
        call(target, LabelMark::colon);
    else
        jump(target, LabelMark::colon);
}

void return_from_subroutine(const Statement&) {
    if (script.gosub_stack.empty()) throw Refusal{"RETURN without GOSUB"};
    const int calling_line = script.gosub_stack.back();
    script.gosub_stack.pop_back();
    script.reopen();
    while (script.file.line_number() < calling_line && script.file.next()) continue;
}

}  // namespace camterm

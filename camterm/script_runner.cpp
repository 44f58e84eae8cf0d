#include "camterm/script_runner.h"

#include "camterm/dialogue.h"
#include "camterm/model_definition.h"
#include "camterm/script_keywords.h"
#include "camterm/tool_console.h"
#include "platform/files.h"
#include "platform/program.h"
#include "platform/timing.h"

namespace camterm {
namespace {

// The terminal is brought up to date when the program waits, which a script's loop may never do.
constexpr int steps_between_updates = 1000;

struct ScriptKeyword {
    std::string_view name;
    void (*run)(const Statement&);
};

// One of several statements that a function serves.
template <auto statement, auto variant>
void with(const Statement& line) {
    statement(line, variant);
}

// The first name that a line begins with is its keyword, so the order matters: KEYIN stands before KEY.
constexpr ScriptKeyword script_keywords[] = {
    {"SET", set_ram_bytes},
    {"MOD", set_mode_flags},
    {"COM", prepare_command},
    {"SIO", send_and_receive},
    {"RUN", run_command},
    {"DAT", show_ram_bytes},
    {"CLS", clear_rows},
    {"DSP", show_variable},
    {"LDSP", show_at},
    {"MOV", with<calculate, Arithmetic::move>},
    {"ADD", with<calculate, Arithmetic::add>},
    {"SUB", with<calculate, Arithmetic::subtract>},
    {"MUL", with<calculate, Arithmetic::multiply>},
    {"DIV", with<calculate, Arithmetic::divide>},
    {"LOGE", with<apply_function, Function::natural_logarithm>},
    {"LOG10", with<apply_function, Function::decimal_logarithm>},
    {"SQRT", with<apply_function, Function::square_root>},
    {"AND", with<combine_bits, Logic::both>},
    {"OR", with<combine_bits, Logic::either>},
    {"XOR", with<combine_bits, Logic::exactly_one>},
    {"GETRAMB", with<get_ram, 1>},
    {"GETRAMW", with<get_ram, 2>},
    {"GETRAMD", with<get_ram, 4>},
    {"PUTRAMB", put_ram_byte},
    {"PUTRAMW", with<put_ram, 2>},
    {"PUTRAMD", with<put_ram, 4>},
    {"GETEEP", get_eeprom},
    {"PUTEEPW", put_eeprom_word},
    {"EEPWVW", verify_eeprom_word},
    {"EEPWV", verify_eeprom_byte},
    {"WAIT", wait_seconds},
    {"BEEP", beep},
    {"END", end_script},
    {"TIMGET", get_time},
    {"REP", repeat},
    {"KEYIN", with<get_key, tool_poll_key>},
    {"KEY", with<get_key, wait_key>},
    {"KINPUT", input_number},
    {"IF", branch},
    {"GO", go},
    {"RETURN", return_from_subroutine},
};

void run_line(const Statement& line) {
    try {
        for (const ScriptKeyword& keyword : script_keywords)
            if (line.keyword().starts_with(keyword.name)) return keyword.run(line);
    } catch (const MissingOperand&) {
        // What the statement has done so far stays done.
    } catch (const Refusal& refusal) {
        show_message(format("Line %d refused: %s", script.file.line_number(), refusal.reason));
        script.end_run();
    }
}

bool another_pass() {
    const bool counting = script.repeat_count != repeat_not_set;
    if (counting && --script.repeat_count > 0) return true;
    script.repeat_count = repeat_not_set;

    print_at(counting ? 17 : 20, 23, "Finished auto test (repeat by 'R')");
    const int key = wait_key();
    blank_at(0, 23, 79);
    return upper_case_key(key) == 'R';
}

}  // namespace

void run_script() {
    const std::string name = definition_name + ".rts";
    ansi_clear_screen();
    cursor_on();
    print_at(50, 0, "Execute file name=" + name);
    start_script([name] { return platform::read_text_file(name); });
    while (step_script()) continue;
}

void start_script(ScriptSource source) {
    script = {};
    script.source = std::move(source);
    script.reopen();
}

bool step_script() {
    if (!script.running) return false;
    platform::end_if_asked();
    if (++script.steps % steps_between_updates == 0) platform::delay({});
    if (auto line = script.file.next())
        run_line(Statement(std::move(*line)));
    else if (another_pass())
        script.reopen();
    else
        script.end_run();
    return script.running;
}

}  // namespace camterm

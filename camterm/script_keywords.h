// The statements of the script language, by the file that holds them. docs/camterm.md describes each.
#pragma once

#include "camterm/script_statement.h"

namespace camterm {

// script_transactions.cpp
void set_mode_flags(const Statement& line);
void prepare_command(const Statement& line);
void send_and_receive(const Statement& line);
void run_command(const Statement& line);

// script_memory.cpp
void set_ram_bytes(const Statement& line);
void show_ram_bytes(const Statement& line);
void get_ram(const Statement& line, int size);
void put_ram_byte(const Statement& line);
void put_ram(const Statement& line, int size);
void get_eeprom(const Statement& line);
void put_eeprom_word(const Statement& line);
void verify_eeprom_word(const Statement& line);
void verify_eeprom_byte(const Statement& line);

// script_arithmetic.cpp
enum class Arithmetic { move, add, subtract, multiply, divide };
enum class Function { natural_logarithm, decimal_logarithm, square_root };
enum class Logic { both, either, exactly_one };
void calculate(const Statement& line, Arithmetic operation);
void apply_function(const Statement& line, Function function);
void combine_bits(const Statement& line, Logic operation);

// script_console.cpp
void clear_rows(const Statement& line);
void show_variable(const Statement& line);
void show_at(const Statement& line);
void beep(const Statement& line);
void get_key(const Statement& line, int (*take_key)());
void input_number(const Statement& line);
void wait_seconds(const Statement& line);
void get_time(const Statement& line);

// What the statements above share of the screen: two lists, of rows 4 to 22, and the notice of a failure.
void add_value_line(std::string_view text);
void end_value_list();
void add_reply_line(std::string_view text);

// script_control.cpp
void end_script(const Statement& line);
void repeat(const Statement& line);
void branch(const Statement& line);
void go(const Statement& line);
void return_from_subroutine(const Statement& line);

}  // namespace camterm

// How a program begins and how it ends early.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace platform {

// The command line, without the program's own name.
using Arguments = std::span<const std::string_view>;

// Thrown to end the program from any depth. The message is printed once the terminal is given back.
struct ProgramExit {
    int code;
    std::string message{};
};

// Ctrl-C, SIGTERM and a closed terminal only ask the program to end. It does so here, and wherever it turns to the
// keyboard, with 128 plus the signal's number. Not for use inside a frame, between the cells of a word or a table, or
// while a cell is borrowed.
void end_if_asked();

// How to switch off what is on in the camera, should the program end that way; null once it is off.
void on_ending(void (*switch_off)());

// How far the stack may grow, in bytes.
unsigned stack_size();

}  // namespace platform

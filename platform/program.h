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

// How far the stack may grow, in bytes.
unsigned stack_size();

}  // namespace platform

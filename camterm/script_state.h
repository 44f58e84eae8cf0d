// What a running script consists of: its file, its variables and its counters.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "camterm/text_util.h"

namespace camterm {

// Gives the script's text, or nothing if it cannot be had. It is asked anew at each pass and each jump.
using ScriptSource = std::function<std::optional<std::string>()>;

constexpr int script_variables = 63;
constexpr std::size_t gosub_depth = 127;
constexpr int repeat_not_set = -1;

// It lasts through all the passes of one run.
struct ScriptState {
    ScriptSource source;
    LineReader file;
    bool running = true;
    std::uint32_t steps = 0;

    std::array<std::int32_t, script_variables> INTW{};
    std::array<float, script_variables> FLOW{};
    std::vector<int> gosub_stack;  // line numbers
    std::int32_t repeat_count = repeat_not_set;
    std::uint32_t transaction_count = 0;
    int transmit_count = 0;
    int value_row = 0;  // of DAT and DSP
    int reply_row = 0;  // of RUN

    // From the first line. The run ends if the file is gone.
    void reopen() {
        auto text = source();
        running = text.has_value();
        file = LineReader(std::move(text).value_or(""));
    }
    void end_pass() { file = {}; }
    void end_run() { running = false; }
};

inline ScriptState script;

// MOD sets these and nothing clears them, not even the next run.
struct ScriptModeFlags {
    bool no_key_after_run = false;
    bool no_reply_lines = false;
    bool keep_value_row = false;
};

inline ScriptModeFlags script_mode_flags;

}  // namespace camterm

// The small exchanges that the screens share: questions, messages, saving, hexadecimal fields and the browse list.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace camterm {

constexpr std::string_view communication_error = "Communication error";
constexpr std::string_view not_saved = "The file could not be saved";

// Whether the next key is Y.
bool ask_yes(int x, int y, std::string_view question);

// The key that answers a message about a failure. What was typed before the message stood there is dropped.
int await_acknowledgement();

// A failure, which has row 23 to itself until it is acknowledged.
void show_message(std::string_view text);
inline void report_link_failure() { show_message(communication_error); }

// Says so if the file cannot be written, and an older one of that name is then as it was.
void save_file(std::string_view name, std::string_view text);

constexpr int number_field_width = 5;

// Prints over a number field, so that nothing of what was typed can be taken for a digit.
void print_back(int x, int y, std::string_view number);

// Asks until the value is at most `highest`, and prints it back. Esc and the cursor keys give 0.
std::uint16_t input_hex(int x, int y, std::uint16_t highest = 0xFFFF);

// Steps through the files with that extension at (x, y), under the heading if there are any.
// Returns the chosen file's whole name; empty after Esc, or if there is no such file.
std::string browse_files(std::string_view extension, int x, int y, const std::function<void()>& show_heading);

}  // namespace camterm

/*
 * Holds the exchanges with the user that the screens are built from: each prints at a given place,
 * waits for a key or a field and hands back a plain result. They build on one another: a failed
 * save is reported by the message function, which in turn waits for a fresh key.
 */
#include "camterm/dialogue.h"

#include <algorithm>

#include "camterm/text_util.h"
#include "camterm/tool_console.h"
#include "platform/files.h"

namespace camterm {
namespace {

constexpr int message_row = 23;
constexpr std::size_t longest_file_list = 127;

}  // namespace

bool ask_yes(int x, int y, std::string_view question) {
    print_at(x, y, question);
    // Any other key declines, Enter and Esc included.
    return upper_case_key(wait_key()) == 'Y';
}

int await_acknowledgement() {
    platform::discard_keys();
    return wait_key();
}

void show_message(std::string_view text) {
    blank_at(0, message_row, 80);
    print_at(20, message_row, text);
    await_acknowledgement();
    blank_at(0, message_row, 80);
}

void save_file(std::string_view name, std::string_view text) {
    if (!platform::write_text_file(name, text)) show_message(not_saved);
}

void print_back(int x, int y, std::string_view number) {
    blank_at(x, y, number_field_width);
    print_at(x, y, number);
}

std::uint16_t input_hex(int x, int y, std::uint16_t highest) {
    std::uint16_t value = 0;
    // A value above the limit is dropped without a message: with a limit of 7F, typing 80 brings
    // the empty field back.
    do value = scan_hex(input_field(x, y, "", number_field_width).text);
    while (value > highest);
    print_back(x, y, format("%02X", value));
    return value;
}

std::string browse_files(std::string_view extension, int x, int y, const std::function<void()>& show_heading) {
    std::vector<std::string> names = platform::list_files(extension);
    if (names.empty()) return {};
    names.resize(std::min(names.size(), longest_file_list));
    show_heading();

    int width = 20;
    for (std::size_t shown = 0;;) {
        const std::string& name = names[shown];
        // The width only grows, so a short name is padded over what a longer one left on the
        // screen.
        width = std::max(width, static_cast<int>(name.size()));
        print_at(x, y, format("%-*s", width, name.c_str()));
        const int key = wait_key();
        if (key == key_enter) return name;
        if (key == key_esc) return {};
        // The list does not wrap: at either end the key changes nothing.
        if (key == key_up && shown > 0) --shown;
        if (key == key_down && shown + 1 < names.size()) ++shown;
    }
}

}  // namespace camterm

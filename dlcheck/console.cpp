/*
 * Writes coloured text at fixed places on a text screen and takes keys and typed lines from the
 * keyboard. Output goes through `print`, which sets the place and the colour on each call, so a
 * caller need not restore either. Questions go through `ask_line`, which shows the cursor just
 * while a line is read; the number questions add a loop that asks again until the answer fits.
 * `open_console` comes before all other calls, since it opens the screen they draw on.
 */
#include "dlcheck/console.h"

#include "dlcheck/numbers.h"
#include "platform/numbers.h"
#include "platform/program.h"
#include "platform/screen.h"

namespace dlcheck {
namespace {

using namespace platform;

// An extended key comes as two reads. The second is taken here, or it would answer the next key
// wait.
Key whole_key(Key first) {
    if (first == key_extended) read_key();
    return first;
}

// An earlier answer is wiped first, so that what stands after the question is what will be taken.
std::string ask_line(std::string_view question, int row) {
    blank(row, 1, Screen::columns);
    print({row, 1, grey, question});
    screen().show_cursor(true);
    // Input is limited to what the row has left after the question, so a question must be shorter
    // than the row.
    std::string line = read_line(Screen::columns - question.size());
    screen().show_cursor(false);
    return line;
}

double ask_any_number(std::string_view question, int row) {
    for (;;) {
        std::string line = ask_line(question, row);
        // For a line of blanks the first search finds nothing, its result plus 1 wraps to 0, and
        // the whole line is erased; it then counts as empty and gives 0.
        line.erase(line.find_last_not_of(' ') + 1).erase(0, line.find_first_not_of(' '));
        if (line.empty()) return 0;
        if (const auto number = parse_number(line)) return *number;
    }
}

}  // namespace

void open_console() {
    if (const auto fault = open_screen({640, 350, CodePage::cp437})) throw ProgramExit{1, *fault + '\n'};
    // Some texts are padded with blanks past the right edge, as in `show_fault`; without wrapping
    // they do not run on into the next row.
    screen().set_wrap(false);
    screen().show_cursor(false);
}

void clear_screen() {
    screen().set_colour(grey);
    screen().clear();
}

void print(const Line& line) {
    screen().move_to(line.column, line.row);
    screen().set_colour(line.colour);
    screen().print(line.text);
}

void draw(std::span<const Line> lines) {
    for (const Line& line : lines) print(line);
}

void clear_and_draw(std::span<const Line> lines) {
    clear_screen();
    draw(lines);
}

void blank(int row, int column, int count) { print({row, column, grey, std::string(count, ' ')}); }

void prompt(Colour colour, std::string_view text, int blanks) {
    print({prompt_row, 1, colour, std::string(text).append(blanks, ' ')});
}

void beep() { tone(800, 100ms); }

Key wait_key() { return whole_key(read_key()); }

bool key_hit_within(Duration patience) {
    const std::optional<Key> key = read_key_within(patience);
    if (key) whole_key(*key);
    return key.has_value();
}

bool key_hit() { return key_hit_within(0s); }

void flush_keyboard() { discard_keys(); }

void show_fault(std::string_view message) {
    flush_keyboard();
    prompt(red, std::string(message) + " Hit any key.", Screen::columns);
    wait_key();
    blank(prompt_row, 1, Screen::columns);
}

void wait_enter_prompt() {
    prompt(grey, "Hit Enter-key.", 63);
    wait_key();
    blank(prompt_row, 1, 78);
}

bool ask_adjust_again(Colour colour) {
    prompt(colour, "If hit Space-Key to adjust again, hit Enter-key if O.K..", 21);
    const bool again = wait_key() == key_space;
    blank(prompt_row, 1, 79);
    return again;
}

int ask_integer(std::string_view question, Limits limits, int row) {
    for (;;) {
        const double number = ask_any_number(question, row);
        // A number that does not fit an int gives an empty optional, which equals no number, and
        // 2.5 becomes 2, which is not 2.5; both are asked again.
        const std::optional<int> whole = truncated<int>(number);
        if (whole == number && number >= limits.lowest && number <= limits.highest) return *whole;
    }
}

float ask_number(std::string_view question) { return static_cast<float>(ask_any_number(question, prompt_row)); }

void ask_enter(std::string_view question) { ask_line(question, prompt_row); }

}  // namespace dlcheck

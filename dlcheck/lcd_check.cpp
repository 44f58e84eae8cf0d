// The checks of the camera's LCD.
#include "dlcheck/console.h"
#include "dlcheck/name_tables.h"
#include "dlcheck/outputs.h"
#include "dlcheck/screens.h"

namespace dlcheck {
namespace {

constexpr Line lcd_screen[] = {
    {8, 21, cyan, "LCD display"},
    {11, 26, grey, "1. All LCD display turn on."},
    {13, 26, grey, "2. All LCD display turn off."},
    {15, 26, grey, "3. Each segment turns on."},
    {17, 26, grey, "4. Return to main menu."},
};

// Three columns of eight; segments count from 0.
void print_at_segment(int segment, std::string_view text) {
    // Segment 10 goes to row 9 + 2 = 11 and column 16 + 20 = 36.
    print({9 + segment % 8, 16 + segment / 8 * 20, grey, text});
}

// The flags are kept from step to step and the whole pattern is sent each time, so segments add up
// until all are on. After a key they go off one by one in the same order, and each name is wiped
// along with its segment.
Next lcd_segment_walk() {
    clear_screen();
    print({6, 26, cyan, "Each segment turns on."});
    LcdSegmentFlags lcd_segment_flags{};
    for (int segment = 0; segment < std::ssize(lcd_segment_flags); ++segment) {
        lcd_segment_flags[segment] = true;
        write_lcd_segment_pattern(lcd_segment_flags);
        print_at_segment(segment, lcd_segment_names[segment]);
        platform::counting_loop(2000);
    }
    prompt(grey, "Hit Enter-key.");
    wait_key();
    prompt(grey, "Now each segment turns off. Wait a second, please.");
    for (int segment = 0; segment < std::ssize(lcd_segment_flags); ++segment) {
        lcd_segment_flags[segment] = false;
        write_lcd_segment_pattern(lcd_segment_flags);
        // The names are 17 characters wide, so 18 blanks wipe any of them.
        print_at_segment(segment, std::string(18, ' '));
    }
    return {lcd_menu_item};
}

}  // namespace

Next lcd_menu_item() {
    // The last choice outlives the redraw, so that the new screen can mark what was just switched.
    // Coming back from the segment walk starts again at 0, without a mark.
    for (int choice = 0;;) {
        clear_and_draw(lcd_screen);
        if (choice == 1) print({11, 55, red, " ->  turning on."});
        if (choice == 2) print({13, 55, red, " ->  turning off."});
        choice = ask_integer(menu_prompt, {1, 4});
        switch (choice) {
            case 1: lcd_all_segments_on(); break;
            case 2: lcd_all_segments_off(); break;
            case 3: return {lcd_segment_walk};
            // The display is switched off before the main menu takes over.
            default: lcd_all_segments_off(); return {run_main_menu};
        }
    }
}

}  // namespace dlcheck

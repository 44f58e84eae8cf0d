// The checks of the LEDs, the flash and the film motor.
#include "dlcheck/console.h"
#include "dlcheck/outputs.h"
#include "dlcheck/screens.h"

namespace dlcheck {
namespace {

// Each of the three screens has four choices, and the last one leaves it.
constexpr int last_choice = 4;

// Every menu here reads its answer through this, so all of them offer the same range of 1 to 4.
int ask_choice() { return ask_integer(menu_prompt, {1, last_choice}); }

constexpr Line led_screen[] = {
    {10, 26, cyan, "LED operation"},     {13, 26, grey, "1. SB LED(red)"},          {15, 26, grey, "2. AF LED(green)"},
    {17, 26, grey, "3. Self-timer LED"}, {19, 26, grey, "4. Return to main menu."},
};

constexpr Line flash_screen[] = {
    {6, 26, cyan, "Flash operation."},
    {9, 26, grey, "1. Charging up of main condenser."},
    {11, 26, grey, "2. Pre-flash."},
    {13, 26, grey, "3. Full flash."},
    {15, 26, grey, "4. Return to main menu."},
    {18, 30, grey, "SB LED turns on signal    : NL1"},
    {19, 30, grey, "Charge up stopping signal : NL2"},
};

constexpr Line motor_screen[] = {
    {10, 26, cyan, "W/R motor operation"}, {13, 26, grey, "1. Winding up."},          {15, 26, grey, "2. Rewinding."},
    {17, 26, grey, "3. Stopping."},        {19, 26, grey, "4. Return to main menu."},
};

// Draws only the signals it is given and reads no port. The caller therefore decides when they are
// sampled, and the clearing wipes anything printed before.
void show_flash_screen(FlashSignals signals) {
    clear_and_draw(flash_screen);
    print({18, 63, red, signals.NL1 ? " ON" : "OFF"});
    print({19, 63, red, signals.NL2 ? " ON" : "OFF"});
}

FlashSignals rest_flash() {
    reset_ports();
    return read_flash_signals();
}

// Each pass runs one charging step and redraws the screen with the signals that step read. NL2
// ends it with true. The patience is looked at only between steps, so at least one step is judged
// first if time remains at the start.
bool charge_flash_fully() {
    for (Patience patience(flash_patience); !patience.exhausted();) {
        const FlashSignals signals = flash_charge_step();
        show_flash_screen(signals);
        if (signals.NL2) return true;
    }
    return false;
}

}  // namespace

// Choice 0 means that nothing has been chosen yet, so the first pass draws no marker. Later passes
// mark the choice whose output was set at the end of the pass before.
Next led_item() {
    for (int choice = 0; choice != last_choice;) {
        clear_and_draw(led_screen);
        // The row follows the menu's spacing: choice 1 gives 11 + 2 = 13, and choice 3 gives 17.
        if (choice != 0) print({11 + 2 * choice, 45, red, "  ->   Now turning on."});
        choice = ask_choice();
        // Choice 4 makes all three comparisons false, so leaving also turns the LEDs off.
        set_led_outputs({.sb = choice == 1, .af = choice == 2, .self_timer = choice == 3});
    }
    return {run_main_menu};
}

Next flash_item() {
    show_flash_screen(rest_flash());
    for (int choice = ask_choice(); choice != last_choice; choice = ask_choice()) {
        const bool charged = choice == 1 ? charge_flash_fully() : fire_flash({.pre = choice == 2, .full = choice == 3});
        // After a successful charge the screen and the outputs stay as the last step left them.
        // Otherwise the ports are put to rest first, and the redraw must come before the fault
        // message because it clears the screen.
        if (choice != 1 || !charged) show_flash_screen(rest_flash());
        if (!charged) show_fault("Flash is not charged up within 60 seconds.");
    }
    rest_flash();
    return {run_main_menu};
}

Next wr_motor_item() {
    // Indexed by choice - 1. The fourth entry is a stop, so returning to the menu also stops the
    // motor.
    constexpr Motor modes[last_choice] = {Motor::wind, Motor::rewind, Motor::stop, Motor::stop};
    for (int choice = 0; choice != last_choice;) {
        clear_and_draw(motor_screen);
        if (choice != 0) print({11 + 2 * choice, 41, red, choice == 3 ? " ->  Now stopping." : " ->  Now rotating."});
        choice = ask_choice();
        drive_wr_motor(modes[choice - 1]);
    }
    return {run_main_menu};
}

}  // namespace dlcheck

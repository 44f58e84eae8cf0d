// The main menu and the three menus below it.
#include "dlcheck/connection.h"
#include "dlcheck/console.h"
#include "dlcheck/mailbox.h"

namespace dlcheck {
namespace {

// The number a user types is matched to the position in the table, not to the number in the
// caption. An entry that is added or moved therefore needs its caption, and those after it,
// renumbered.
struct Choice {
    int row;
    int column;
    std::string_view caption;
    Next next;
};

// Draws the menu again and again until one of its numbers is entered.
int ask_menu(std::span<const Line> headings, std::span<const Choice> choices) {
    for (;;) {
        clear_and_draw(headings);
        for (const Choice& choice : choices) print({choice.row, choice.column, grey, choice.caption});
        // Any 16-bit integer is accepted here. One without an entry, such as 0 from an empty line,
        // fails the test below and the menu is drawn again.
        const int number = ask_integer(menu_prompt);
        clear_screen();
        if (number >= 1 && number <= std::ssize(choices)) return number;
    }
}

// Number 3 picks element 2. The entry's item is only returned, not run; running it is left to the
// caller.
Next run_sub_menu(const Line& heading, std::span<const Choice> choices) {
    return choices[ask_menu({&heading, 1}, choices) - 1].next;
}

Next quit_item() {
    // With a camera connected this call ends in a `LinkFailure`, so the return below is reached
    // only when there is none.
    if (state.camera_connected_flag) quit_inspection_mode();
    return {restart_point};
}

// Marks AF as running and AE as still due in the shared state, then begins with the first AF step,
// the IRED current.
Next start_chain_with_af() {
    state.chain_mode = ChainMode::af_running;
    state.chain_order = ChainOrder::ae_due;
    return {ired_current_item};
}

// The same chain from the other end: AE is running and AF is due.
Next start_chain_with_ae() {
    state.chain_order = ChainOrder::ae_running;
    state.chain_mode = ChainMode::af_due;
    return {ae_accuracy_item};
}

// The zoom is reset on the way out, which the other menus do not need to do.
Next leave_ae_menu() {
    zoom_reset();
    return {run_main_menu};
}

constexpr Line main_headings[] = {
    {1, 1, cyan, "                  Velta  DL  Lark  28.80/Lark reach 410   "},
    {4, 26, cyan, "********   Menu   ******** "},
};

// Entries up to this number go through `run_menu_item`, which connects to the camera first. The
// two after it, quitting and leaving the program, must work without a camera. A new camera item
// belongs before them, and this number must then grow with it.
constexpr int last_camera_item = 12;
constexpr Choice main_choices[] = {
    {7, 6, " 1. AF adjustment.", {af_menu}},
    {9, 6, " 2. AE adjustment.", {ae_menu}},
    {11, 6, " 3. Read & write of EEPROM.", {eeprom_menu}},
    {13, 6, " 4. Checking of battery voltage.", {battery_item}},
    {15, 6, " 5. LCD display.", {lcd_menu_item}},
    {17, 6, " 6. Checking of switch condition.", {switch_check_item}},
    {19, 6, " 7. LED operation.", {led_item}},
    {7, 43, " 8. Flash operation.", {flash_item}},
    {9, 43, " 9. W/R motor operation.", {wr_motor_item}},
    {11, 43, "10. Shutter releasing.", {shutter_release_item}},
    {13, 43, "11. Bulb operation.", {bulb_afstep_item}},
    {15, 43, "12. Zooming operation.", {zoom_item}},
    {17, 43, "13. Quit from inspection mode.", {quit_item}},
    {19, 43, "14. Return to the system.", end_of_program},
};

constexpr Choice af_choices[] = {
    {7, 21, "1. All adjustment(AF & AE : when main FPC is replaced).", {start_chain_with_af}},
    {9, 21, "2. Adjustment of IRED current.", {ired_current_item}},
    {11, 21, "3. Adjustment of AF sensor.", {af_sensor_item}},
    {13, 21, "4. Adjustment of AF accuracy.", {af_accuracy_item}},
    {15, 21, "5. Checking of far-distance limit.", {far_limit_check_item}},
    {17, 21, "6. Adjustment of AF-step pulse.", {af_step_pulse_item}},
    {19, 21, "7. Output of AF data.", {af_data_output_item}},
    {21, 21, "8. Return to main menu.", {run_main_menu}},
};

constexpr Choice ae_choices[] = {
    {9, 21, "1. All adjustment(AE & AF : when main FPC is replaced).", {start_chain_with_ae}},
    {11, 21, "2. Adjustment of AE accuracy.", {ae_accuracy_item}},
    {13, 21, "3. Adjustment of AE-trigger pulse.", {ae_trigger_item}},
    {15, 21, "4. Output of AE data.", {ae_data_output_item}},
    {17, 21, "5. Return to main menu.", {leave_ae_menu}},
};

constexpr Choice eeprom_choices[] = {
    {13, 26, "1. Read out of all addresses.", {eeprom_dump_item}},
    {15, 26, "2. Rewriting data to each address.", {eeprom_address_rewrite_item}},
    {17, 26, "3. Return to main menu.", {run_main_menu}},
};

}  // namespace

// Coming here ends any chain, as both of its fields are cleared. The number chosen stays in the
// shared state. Number 5 is run by way of the connection, while 13 is returned directly.
Next run_main_menu() {
    state.chain_mode = ChainMode::none;
    state.chain_order = ChainOrder::none;
    state.main_menu_item = ask_menu(main_headings, main_choices);
    const Next item = main_choices[state.main_menu_item - 1].next;
    return state.main_menu_item <= last_camera_item ? run_menu_item(item) : item;
}

// Clears only `chain_mode`, and `ae_menu` only `chain_order`; the main menu alone clears both.
Next af_menu() {
    state.chain_mode = ChainMode::none;
    return run_sub_menu({4, 26, cyan, "AF adjustment menu"}, af_choices);
}

Next ae_menu() {
    state.chain_order = ChainOrder::none;
    return run_sub_menu({6, 26, cyan, "AE adjustment menu "}, ae_choices);
}

Next eeprom_menu() { return run_sub_menu({10, 21, cyan, "Read & write of EEPROM"}, eeprom_choices); }

}  // namespace dlcheck

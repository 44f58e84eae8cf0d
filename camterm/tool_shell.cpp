/*
 * Runs the tool from start to exit: open_tool resets the shared state and takes the ports and the
 * screen, then the interface is searched, the camera connected, and keys are dispatched until Esc.
 * The search must come before the camera is plugged in, because wire_init recognises only a bare
 * interface. The definition is loaded once, during the first pass of the main loop. Failures on
 * the way throw ProgramExit with the exit code.
 */
#include "camterm/tool_shell.h"

#include "camterm/dialogue.h"
#include "camterm/eeprom_editor.h"
#include "camterm/link_test.h"
#include "camterm/model_definition.h"
#include "camterm/page_buffer.h"
#include "camterm/ram_editor.h"
#include "camterm/script_runner.h"
#include "camterm/script_state.h"
#include "camterm/tool_console.h"
#include "camterm/wire.h"
#include "platform/files.h"
#include "platform/screen.h"

namespace camterm {
namespace {

using platform::ProgramExit;

constexpr int exit_given_up = 255;
constexpr std::size_t longest_definition_name = 8;

void find_interface() {
    cursor_off();
    ansi_clear_screen();
    print_at(0, 10, "        Plese wait format and measure of transaction time now (MAX:6sec)");
    print_at(48, 22, "VELTA communication tool");
    print_at(48, 23, "Copyright (C) VELTA service");
    // The notice above is drawn first because wire_init waits for several changes of the clock's
    // second. Each retry runs the whole search again.
    while (wire_init() != 0) {
        ansi_clear_screen();
        print_at(15, 8, "Not find Camera I/F");
        print_at(0, 10, "            Remove the camera connector of cable");
        ring_bell();
        print_at(10, 12, "            [Hit Any Key !!]");
        if (await_acknowledgement() == key_esc) throw ProgramExit{exit_given_up};
    }
}

// Returns the key that was pressed.
int ask_for_camera() {
    ansi_clear_screen();
    print_at(0, 10, "                              Finished format !!");
    print_at(0, 12, "             Connect the connector to the camera and turn on Main SW");
    print_at(20, 14, "          [Hit Any Key!!]");
    const int key = wait_key();
    ansi_clear_screen();
    cursor_on();
    return key;
}

// The name of its definition file.
std::string ask_for_model() {
    print_at(33, 5, "Select camera model");
    print_at(18, 10, "Enter definition file name =");
    print_at(5, 12, "'up' or 'down' Refarence or filename abbreviate extension [.CFG]");
    const Input input = input_field(50, 10, "", longest_definition_name);
    // Esc returns the empty initial text, so it gives .cfg just like Enter in an empty field.
    if (input.key != key_up && input.key != key_down) return input.text + ".cfg";
    return browse_files(".CFG", 34, 10, [] { print_at(18, 10, "Definition filename=                      "); });
}

void load_definition(platform::Arguments arguments) {
    ansi_clear_screen();
    const std::string file = arguments.empty() ? ask_for_model() : shift_jis(arguments.front()) + ".cfg";
    definition_name = file.substr(0, file.rfind('.'));
    blank_at(0, 12, 79);
    // Matters for names from the command line or the file list; a typed one is already held to 8
    // bytes by the input field.
    if (definition_name.size() > longest_definition_name)
        throw ProgramExit{exit_given_up, "A definition name has at most 8 characters.\n"};
    const auto text = platform::read_text_file(file);
    if (!text) throw ProgramExit{exit_given_up};
    model = parse_definition(*text);
}

void show_tool_menu() {
    ansi_clear_screen();
    print_at(25, 4, "1:RAM edit menu");
    print_at(25, 6, "2:EEPROM edit menu");
    print_at(25, 8, "3:Adjustment");
    print_at(25, 11, "T:Communication test");
    print_at(25, 18, "ESC:Exit");
    print_at(25, 23, "Enter operate #");
}

// Esc only if the technician has confirmed it.
int choose_from_menu() {
    cursor_off();
    show_tool_menu();
    int choice = wait_key();
    if (choice == key_esc && !ask_yes(24, 20, "Finish communication program [Y/N]")) {
        blank_at(20, 20, 30);
        // 0 matches no branch in tool_main, so a refused Esc only brings the menu back.
        choice = 0;
    }
    cursor_on();
    return choice;
}

}  // namespace

void open_tool() {
    wire_load();
    model = {};
    definition_name.clear();
    page_buffer = {};
    script_mode_flags = {};

    platform::claim_ports(com1_ports);
    platform::claim_ports(com2_ports);
    if (const auto refusal = platform::open_screen({})) throw ProgramExit{1, *refusal + '\n'};
    platform::screen().set_wrap(false);
    // Registered before wire_init has run: wire_close returns at once while the driver is
    // inactive, so an early ending writes to no port.
    platform::on_ending(wire_close);
}

int tool_main(platform::Arguments arguments) {
    open_tool();
    find_interface();

    // The key at the connection prompt is already a choice, so 1, 2 and 3 can run before there is a model.
    bool first_pass = true;
    // Esc at the connection prompt leaves without the confirmation that choose_from_menu asks for.
    for (int choice = ask_for_camera(); choice != key_esc; choice = choose_from_menu()) {
        if (choice == '1') ram_editor_run();
        if (choice == '2') eeprom_editor_run();
        if (choice == '3') run_script();
        // Stands after the editors and the script but before the test, so T at the connection
        // prompt tests with the definition loaded. The exchange clears the flag, and later passes
        // skip this.
        if (std::exchange(first_pass, false)) load_definition(arguments);
        if (upper_case_key(choice) == 'T') communication_test();
    }

    ansi_clear_screen();
    cursor_on();
    wire_close();
    wire_shutdown_hook(0);
    return 0;
}

}  // namespace camterm

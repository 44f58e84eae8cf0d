/*
 * Carries a model program from its switches to its exit. begin_program has to come first, because
 * the menu, the texts and the choice of cable are all read from the state it fills. run_program
 * then claims the ports, runs the start-up screen and stays in the menu loop until a record
 * without a handler is chosen. A link error thrown in a handler ends that handler alone: the loop
 * shows the error and returns to the menu with the same record highlighted.
 */
#include "core/main_loop.h"

#include "core/chart.h"
#include "core/console.h"
#include "core/hard_copy.h"
#include "core/keys.h"
#include "core/link_lines.h"
#include "core/menu.h"
#include "platform/screen.h"

namespace core {

using namespace platform;

namespace {

bool save_cursor_bios() { return screen().cursor_shown(); }
void hide_cursor_bios() { screen().show_cursor(false); }
void restore_cursor_bios(bool shown) { screen().show_cursor(shown); }

void show_startup_screen() {
    show_title_screen();
    // Until here G_ret is the 0 that begin_program leaves. The title stays on the screen while the
    // 2 s of counting run.
    link_state.G_ret = calibrate_timeout();
    if (settings.debug_mode) {
        print_at(1, 23, white, format("  G_ret = %15.0f  \n", static_cast<double>(link_state.G_ret)));
        delay(2s);
    }
    delay(2s);
    clear_screen();
}

void show_link_error(LinkError error) {
    const OutputStyle& style = program().style;
    clear_screen();
    for (int i = 0; i < 3; ++i) print_at(4, 8 + 4 * i, red, style.link_error_lines[i]);
    if (settings.debug_mode) {
        const int number = static_cast<int>(error);
        // The hexadecimal form shows the number twice: 804 appears as 804(324).
        print_at(1, 1, yellow,
                 style.link_error_in_hexadecimal ? format("[ Error No.%d(%x) ]", number, number)
                                                 : format("[ Error No.%d ]", number));
    }
    for (int i = 0; i < 3; ++i) {
        beep(3);
        delay(500ms);
    }
    clear_screen();
}

void run_menu_loop() {
    for (int current_menu_item = 0;;) {
        current_menu_item = show_main_menu(current_menu_item);
        const auto handler = program().main_menu_items[current_menu_item].handler;
        if (!handler) return;
        try {
            handler();
        } catch (const LinkFailure& failure) {
            on_ending(nullptr);  // the connection is over
            flush_keys();
            show_link_error(failure.error);
        }
    }
}

}  // namespace

void begin_program(const Program& model, Language language, Arguments switches) {
    // Fresh values come before the switches, which write into these same records. A word that
    // matches no switch is ignored.
    settings = {&model, language};
    link_state = {};
    hard_copy_count = 0;
    for (const std::string_view word : switches) {
        if (word == "/d" || word == "/D") settings.debug_mode = true;
        if (word == "/l" || word == "/L") settings.monochrome_mode = true;
        if (word == "/p" || word == "/P") link_state.mode = LinkMode::printer;
        if (word == "/e" || word == "/E") settings.standard_display = false;
    }
    init_colour_roles();
}

void show_title_screen() {
    beep(1);
    show_screen({
        {2, green, program().title},
        {4, white, copyright_line},
        {6, white, program().second_copyright_line},
        {22, cyan, {"WAIT FOR SOME SECONDS.", "しばらくお待ち下さい。"}},
        {24, yellow, credit_line},
    });
}

int run_program(void (*startup_screen)()) {
    claim_ports(cable().ports);
    const bool cursor_as_found = save_cursor_bios();
    init_graphics();
    hide_cursor_bios();

    startup_screen();
    run_menu_loop();

    clear_screen();
    // With the standard display the cursor is shown at exit in any case; after /e it gets back the
    // state in which it was found.
    restore_cursor_bios(settings.standard_display || cursor_as_found);
    if (settings.standard_display) print("\033[0m");
    return 0;
}

int main(const Program& model, Language language, Arguments arguments) {
    begin_program(model, language, arguments);
    return run_program(show_startup_screen);
}

}  // namespace core

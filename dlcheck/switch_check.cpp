// The live display of the camera's switches, zoom encoder and DX contacts.
#include "dlcheck/console.h"
#include "dlcheck/mailbox.h"
#include "dlcheck/name_tables.h"
#include "dlcheck/numbers.h"
#include "dlcheck/outputs.h"
#include "dlcheck/screens.h"

namespace dlcheck {
namespace {

constexpr Line title{6, 26, cyan, "Checking of switch condition"};

// The names stand in two columns. The main switch, which cannot be read, is left out.
constexpr int first_row = 9;
constexpr int rows = 9;

// The port cells, in the order in which they are read.
enum PortCell { ff0, ff1, ff2, ff3, ff6, ff7, ff8 };

struct Signal {
    PortCell cell;
    int bit;
};

// In the order of `switch_names`, from the barrel switch on.
constexpr Signal signals[] = {
    {ff1, 2}, {ff6, 0}, {ff0, 0}, {ff7, 3}, {ff6, 3}, {ff6, 2}, {ff7, 1}, {ff7, 0}, {ff1, 1},
    {ff2, 0}, {ff2, 1}, {ff2, 2}, {ff2, 3}, {ff3, 2}, {ff8, 0}, {ff8, 1}, {ff8, 2},
};

int zone_for(float typed) { return typed >= tele_zone && typed < wide_zone ? whole_part(typed) : wide_zone; }

std::string_view iso_text(int dx_bits) {
    if (dx_bits == 0) return "      ";
    return dx_bits == 7 ? iso_texts[6] : iso_texts[6 - dx_bits];
}

void show_switches() {
    using namespace cells;
    const auto ports =
        run_transfer_list({read_cell(port_ff0), read_cell(port_ff1), read_cell(port_ff2), read_cell(port_ff3),
                           read_cell(port_ff6), read_cell(port_ff7), read_cell(port_ff8)});
    for (int i = 0; i < std::ssize(signals); ++i) {
        const int level = ports[signals[i].cell] >> signals[i].bit & 1;
        print({first_row + i % rows, i < rows ? 31 : 66, green, on_off_texts[level]});
    }
    print({17, 64, green, iso_text(ports[ff8] & 7)});
}

}  // namespace

Next switch_check_item() {
    clear_screen();
    print(title);
    print({23, 1, grey, "Encoder signals are read out."});
    const int zone = zone_for(ask_number("Input the zone value number. "));
    clear_screen();
    set_zoom_zone(zone);
    platform::counting_loop(5000);
    reset_port_control();

    print(title);
    for (int i = 0; i < 2 * rows; ++i) print({first_row + i % rows, i < rows ? 6 : 46, grey, switch_names[1 + i]});
    print({19, 26, brown, "Can not be checked of main SW."});
    do {
        show_switches();
        prompt(grey, "Return to the main menu if hit Enter-key.");
    } while (!key_hit());

    clear_screen();
    set_zoom_zone(reset_zone);
    platform::counting_loop(8000);
    run_transfer_list({write_byte(bytes::port_control_fde, 0)});
    return {run_main_menu};
}

}  // namespace dlcheck

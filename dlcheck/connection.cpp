/*
 * Stands between the menu and its items: an item is let through once the camera is connected, and
 * otherwise the connection is made first. Connecting runs the wake-up handshake, then reads the
 * CPU version and the model data, which later items find in the shared state. A failure shows its
 * reason, pauses, and leads to the restart point instead of the item.
 */
#include "dlcheck/connection.h"

#include "dlcheck/console.h"
#include "dlcheck/mailbox.h"
#include "platform/text.h"

namespace dlcheck {
namespace {

using namespace platform;

constexpr int reading_pause = 7000;

Next show_return_to_menu(Colour colour) {
    prompt(colour, "Return to the menu. Open battery chamber lid SW.       ");
    counting_loop(reading_pause);
    return {restart_point};
}

Next end_connection(Colour colour, std::string_view reason) {
    prompt(colour, reason);
    counting_loop(reading_pause);
    return show_return_to_menu(colour);
}

Next show_no_camera() {
    clear_screen();
    return end_connection(red, "Can not be communicated with camera.   ");
}

Next show_quit() {
    clear_screen();
    return end_connection(brown, "Quit from inspection mode.   ");
}

}  // namespace

Next run_menu_item(Next item) {
    // With the flag set, the handshake and the reading of the model data are skipped.
    if (state.camera_connected_flag) return item;

    port_init();
    wait_1s();
    prompt(grey, "Close battery chamber lid SW.            ");
    if (wakeup_handshake() != FrameStatus::done) return show_no_camera();
    // Drops keys hit during the handshake, which could otherwise answer a later screen.
    flush_keyboard();
    counting_loop(500);

    prompt(grey, "  Wait a second, please.                ");
    read_cpu_version();
    const ModelDataOrFault model = read_model_data();
    if (const auto* fault = std::get_if<std::string>(&model)) {
        show_fault(*fault);
        return show_return_to_menu(red);
    }
    state.model = std::get<ModelDataFile>(model);
    run_function_pair_4();
    clear_location_1fc();
    // Set last, so an early return above leaves it clear and the next item tries to connect again.
    state.camera_connected_flag = true;
    return item;
}

Next show_comm_error(const LinkFailure& failure) {
    // This status means that the inspection mode was left, so it gets the quit screen and no error
    // figures.
    if (failure.E == FrameStatus::left) return show_quit();
    clear_screen();
    print({23, 1, red, format(" NUMC,NUMC1 = % d % d ", failure.NUMC, failure.NUMC1)});
    print({23, 40, red, format(" E    = % d ", static_cast<int>(failure.E))});
    return end_connection(red, "Communication error is occured.   ");
}

}  // namespace dlcheck

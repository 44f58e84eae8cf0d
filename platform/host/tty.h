// Taking the process's terminal over, and giving it back as it was found however the process ends.
#pragma once

#include <string_view>

namespace platform::host::tty {

// Raw keys and the alternate screen. The farewell goes to standard error when the terminal is given back for good.
bool take(std::string_view title, std::string_view farewell);
void give_back();

// Whether the terminal was resized or the process resumed since the last call.
bool take_repaint_request();

void send(std::string_view bytes);

// Ends the process as a hang-up would.
[[noreturn]] void hang_up();

}  // namespace platform::host::tty

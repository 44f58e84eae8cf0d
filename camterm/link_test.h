// The two screens that try the link itself.
#pragma once

namespace camterm {

// Writes and reads back one RAM byte until 60000 bytes have moved. Returns the key that ended it,
// or 0 if the model cannot write and read its test address.
int communication_test();

// Sends any bytes and shows the reply. No menu offers it.
void manual_command();

}  // namespace camterm

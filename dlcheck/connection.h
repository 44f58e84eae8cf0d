// Connecting to the camera, and the screens that end a connection.
#pragma once

#include "dlcheck/screens.h"
#include "dlcheck/transfer_list.h"

namespace dlcheck {

// Connects unless that is done. Returns the item, or the restart if there is no camera or no usable data file.
Next run_menu_item(Next item);

Next show_comm_error(const LinkFailure& failure);

}  // namespace dlcheck

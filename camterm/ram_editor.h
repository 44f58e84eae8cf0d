// The RAM editor: shows a page of the camera's RAM, changes a byte of it, saves it.
#pragma once

namespace camterm {

void ram_editor_run();

}  // namespace camterm

// What the shutter checks have in common.
#pragma once

#include "core/text.h"

namespace common {

constexpr core::Line shutter_title{1, core::green, {"INSPECTION OF SHUTTER OPERATION.", "シャッター作動点検"}};
constexpr core::Text shutter_is_opened{"SHUTTER IS OPENED.", "シャッターが開いています。"};

// Bulb and release; the third choice, with flash, is for the cameras that have it.
void show_shutter_menu(bool with_flash);
void show_bulb_open(core::Text state = shutter_is_opened);
void show_measuring_release();

struct ShutterOperations {
    void (*show_menu)();
    void (*bulb_cycle)();
    void (*release)();
    void (*release_with_flash)() = nullptr;
};
void run_shutter_check(const ShutterOperations& operations);

}  // namespace common

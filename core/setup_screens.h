// The screens that tell how to connect the camera, before the hello.
#pragma once

#include <initializer_list>
#include <string_view>

#include "core/text.h"

namespace core {

constexpr Text switch_to_new{"NEW", "ＮＥＷ"};

// `camera_side` is rows 5 to 20 of the drawing, left of the two boxes. Its cable must leave it in column 52.
void show_connection_diagram(Line instruction, std::initializer_list<std::string_view> camera_side,
                             Text switch_position);

void show_tool_diagram();
void show_caution_slide_cover();

}  // namespace core

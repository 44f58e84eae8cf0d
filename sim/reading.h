// Reading the screen as the person at the bench does, to know how to set the instruments.
#pragma once

#include <optional>
#include <string_view>

#include "platform/screen.h"

namespace sim {

bool screen_says(const platform::Screen& screen, std::string_view text);

// The number that follows the label, blanks aside, in the first row that has one.
std::optional<double> number_after(const platform::Screen& screen, std::string_view label);

}  // namespace sim

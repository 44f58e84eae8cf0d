// The main menu: sixteen records in two columns, chosen by the cursor keys or by their own key.
#pragma once

#include <span>

#include "core/program.h"

namespace core {

// Both return the index of the chosen record.
int show_main_menu(int current);
int menu_select(int current, std::span<const MenuItem> items);

inline void separator_item() {}

constexpr Text copyright_line = as_is("COPYRIGHT (C) THE AUTHORS OF THIS PROGRAM.");
constexpr Text credit_line = as_is("FOR USE ON THE REPAIR BENCH. ALL RIGHTS RESERVED.");

}  // namespace core

// What the fuzz targets share. Each defines `fuzz`, and aborts where something that must hold does not.
#pragma once

#include <cstdlib>
#include <string_view>

void fuzz(std::string_view input);

inline void require(bool condition) {
    if (!condition) std::abort();
}

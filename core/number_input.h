// Numbers typed digit by digit at the cursor. An input ends with Enter, or by itself with its last character.
#pragma once

#include <optional>

#include "platform/numbers.h"

namespace core {

struct TypedNumber {
    double value;
    bool empty;  // Enter came before any digit, which gives the value 0

    int whole() const { return platform::truncated<int>(value).value(); }
};

// Nothing if the technician pressed Esc.
std::optional<TypedNumber> input_unsigned(int digits);
// Nothing if the technician pressed Space. This one keeps type-ahead.
std::optional<TypedNumber> input_unsigned_space(int digits);
// Nothing if the technician pressed Esc. A sign counts as a character, and Enter needs a digit before it.
std::optional<TypedNumber> input_signed(int characters);

// Adds a star to a row of them, and returns the column of the new last one.
int advance_progress_mark(int column, int row);

}  // namespace core

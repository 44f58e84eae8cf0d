// EEPROM cells that are saved before an adjustment, to be written back if it is abandoned.
#pragma once

#include <array>
#include <cstdint>

#include "core/frames.h"

namespace lark300 {

struct SavedCell {
    std::uint16_t address;
    std::uint16_t value;
};

// Reads the cells in the order given.
template <class... Address>
std::array<SavedCell, sizeof...(Address)> save_cells(Address... address) {
    return {SavedCell{static_cast<std::uint16_t>(address), core::eeprom_read(address)}...};
}

inline void restore_cells(std::span<const SavedCell> cells) {
    for (const auto [address, value] : cells) core::eeprom_write(address, value);
}

}  // namespace lark300

// The model data file, which names the camera's functions.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace dlcheck {

struct FunctionPair {
    std::uint8_t code;
    std::uint8_t argument;
    bool operator==(const FunctionPair&) const = default;
};

// The pairs by their number in the file. Nothing runs 9 or 11.
enum class Pair {
    eeprom_write = 1,
    eeprom_read = 2,
    after_adjustment = 3,
    before_adjustment = 4,
    ad_conversion = 5,
    af_first = 6,
    ae_measurement = 7,
    before_release = 8,
    af_second = 10,
    release = 12,
    close_shutter = 13,
    zoom_reset = 14,
    before_ae_adjustment = 15,
    zoom = 16,
    before_ae_measurement = 17,
};

struct ModelDataFile {
    std::array<FunctionPair, 17> pairs;

    FunctionPair operator[](Pair pair) const { return pairs[static_cast<int>(pair) - 1]; }
};

// The pairs, or a message that says what is wrong with the file.
using ModelDataOrFault = std::variant<ModelDataFile, std::string>;

// Sixty numbers between commas or line ends, of which the first 34 are the pairs. What follows them is not looked at.
ModelDataOrFault parse_model_data(std::string_view text);

ModelDataOrFault read_model_data();

}  // namespace dlcheck

// All that the tool knows of a camera model: the values of its definition file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace camterm {

constexpr int ram_pages = 10;

// A command of 0 is one that the model does not have.
struct ModelDefinition {
    std::array<std::uint16_t, ram_pages> RR{};  // reads a byte of that RAM page
    std::array<std::uint16_t, ram_pages> RW{};  // writes one
    std::uint16_t ER = 0;                       // reads an EEPROM word
    std::uint16_t EW = 0;                       // writes one
    std::uint16_t EM = 0;                       // the highest EEPROM address
    std::uint16_t TA = 0;                       // the RAM address for the communication test
    std::uint16_t TC = 0;                       // not used
    std::uint16_t REF = 0;                      // follows the writing of an EEPROM page

    std::uint16_t ram_read_command(int page) const { return page < ram_pages ? RR[page] : 0; }
    std::uint16_t ram_write_command(int page) const { return page < ram_pages ? RW[page] : 0; }

    bool operator==(const ModelDefinition&) const = default;
};

// The chosen model, and the name of its definition file and its script.
inline ModelDefinition model;
inline std::string definition_name;

// From the text of a DefinitionFile, in which a line that begins with no key is a comment.
ModelDefinition parse_definition(std::string_view text);

}  // namespace camterm

/*
 * Turns the text of a definition file into a model's values, line by line, matching each line by
 * how it begins. A value that no line gives stays 0, and a later line replaces an earlier one with
 * the same key.
 */
#include "camterm/model_definition.h"

#include "camterm/text_util.h"

namespace camterm {
namespace {

struct DefinitionKey {
    std::string_view name;
    std::size_t value_column;
    std::uint16_t ModelDefinition::* value;
};

constexpr DefinitionKey definition_keys[] = {
    {"ER=", 3, &ModelDefinition::ER}, {"EW=", 3, &ModelDefinition::EW}, {"EM", 3, &ModelDefinition::EM},
    {"TA", 3, &ModelDefinition::TA},  {"TC", 3, &ModelDefinition::TC},  {"REF", 4, &ModelDefinition::REF},
};

void take_line(ModelDefinition& definition, std::string_view line) {
    const auto value_from = [line](std::size_t column) { return scan_hex(from_column(line, column)); };
    // The digit is the page, and one digit cannot exceed the ten entries. "RR3=1A" sets `RR[3]` to
    // 0x1A: the value starts at column 4, and column 3 is not examined.
    if (line.size() > 2 && line[2] >= '0' && line[2] <= '9') {
        if (line.starts_with("RR")) definition.RR[line[2] - '0'] = value_from(4);
        if (line.starts_with("RW")) definition.RW[line[2] - '0'] = value_from(4);
    }
    for (const DefinitionKey& key : definition_keys)
        if (line.starts_with(key.name)) definition.*key.value = value_from(key.value_column);
}

}  // namespace

ModelDefinition parse_definition(std::string_view text) {
    ModelDefinition definition;
    LineReader file{std::string(text)};
    while (const auto line = file.next()) take_line(definition, *line);
    return definition;
}

}  // namespace camterm

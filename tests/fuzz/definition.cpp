// Definition files: a comment in front changes nothing.
#include "camterm/model_definition.h"
#include "tests/fuzz/fuzz.h"

void fuzz(std::string_view input) {
    require(camterm::parse_definition(input) == camterm::parse_definition(";ER=55\n" + std::string(input)));
}

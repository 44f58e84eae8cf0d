// The DL model data file: a fault is always told by the file's name.
#include "dlcheck/model_data.h"

#include "tests/fuzz/fuzz.h"

void fuzz(std::string_view input) {
    const dlcheck::ModelDataOrFault result = dlcheck::parse_model_data(input);
    if (const auto* fault = std::get_if<std::string>(&result)) require(fault->starts_with("DL2880.DAT"));
}

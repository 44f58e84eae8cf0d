// A number from the environment, by which a long run of these tests is asked for.
#pragma once

#include <cstdlib>

namespace test {

inline int setting(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : otherwise;
}

}  // namespace test

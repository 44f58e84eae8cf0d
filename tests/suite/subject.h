// Any of the programs on a fresh bench, for the tests that treat them all alike.
#pragma once

#include <memory>

#include "tests/support/visit.h"

namespace test {

struct Subject {
    std::shared_ptr<void> bench;  // owns the two below
    sim::Camera& camera;
    Visit& visit;
    std::function<int()> program;
    std::function<std::vector<int>()> memory;  // every cell of the camera
    std::function<bool()> energised;           // whether anything in it is switched on, or borrowed
    const char* menu;                          // a text of the main menu
    Script start{};                            // from the program's start to that menu
    std::function<bool()> reports_failure;
    int tries = 1;          // the transfers that must fail before it reports that
    bool goes_on = false;   // with its procedure after such a failure
    Script read_eeprom;     // from the menu
    const char* last_cell;  // what that shows last
};

struct Options {
    bool japanese = false;
    std::vector<std::string_view> switches{};
};

Subject lark300_subject(const Options& options);
Subject lark250_subject(const Options& options);
Subject lark450_subject(const Options& options);
Subject lark70_subject(const Options& options);
Subject dl_subject(const Options& options);
Subject camterm_subject(const Options& options);

}  // namespace test

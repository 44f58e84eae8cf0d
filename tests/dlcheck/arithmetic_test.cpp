// The pure functions: the adjustments' formulas, the number texts and the data file's parser.
#include <gtest/gtest.h>

#include "dlcheck/ae_accuracy.h"
#include "dlcheck/ae_trigger.h"
#include "dlcheck/af_accuracy.h"
#include "dlcheck/af_step_pulse.h"
#include "dlcheck/battery_check.h"
#include "dlcheck/model_data.h"
#include "dlcheck/numbers.h"

namespace {

using namespace dlcheck;

TEST(DlArithmetic, AfAccuracy) {
    EXPECT_EQ(middle_correction(0, 40, 90), 42);
    EXPECT_EQ(middle_correction(1, 40, 95), 37);
    EXPECT_EQ(middle_correction(2, 40, 90), 44);
    for (const auto& [average, change] : {std::pair{180, 0}, {190, 29}, {170, -29}, {0, -524}})
        EXPECT_EQ(near_correction(0, 100, average), 100 + change) << average;
    for (const auto& [average, change] : {std::pair{36, 0}, {40, -18}, {35, 5}})
        EXPECT_EQ(far_correction(0, 100, average), 100 + change) << average;
    for (const auto& [result, average] : {std::pair{100, 99}, {35, 36}})
        EXPECT_EQ(add_to_average(add_to_average(add_to_average(0, result, 3), result, 3), result, 3), average);
}

TEST(DlArithmetic, AfStepTrialsCloseInFromTheSeventhPass) {
    const auto trials = [](int step, int pass) {
        return std::array{trial_pulses(80, step, 1, pass), trial_pulses(80, step, 2, pass),
                          trial_pulses(80, step, 3, pass)};
    };
    EXPECT_EQ(trials(2, 0), (std::array{75, 80, 85}));
    EXPECT_EQ(trials(21, 5), (std::array{379, 384, 389}));
    EXPECT_EQ(trials(2, 6), (std::array{73, 76, 79}));
}

TEST(DlArithmetic, AfStepAnswers) {
    const struct {
        Answers step_2, step_21;
        int pass;
        std::optional<int> correction;
    } cases[] = {
        {{2, 0}, {1, 0}, 4, 6},  {{2, 0}, {1, 0}, 5, 3},  {{0, 1}, {0, 2}, 0, -6}, {{1, 1}, {0, 0}, 0, 0},
        {{0, 0}, {0, 0}, 7, 0},  {{0, 0}, {0, 0}, 8, {}}, {{1, 0}, {0, 1}, 0, {}}, {{0, 1}, {1, 0}, 0, {}},
        {{3, 0}, {0, 0}, 0, {}}, {{0, 0}, {0, 2}, 0, {}},
    };
    for (const auto& row : cases)
        EXPECT_EQ(pulse_correction(row.step_2, row.step_21, row.pass), row.correction) << &row - cases;
}

TEST(DlArithmetic, AeAccuracy) {
    EXPECT_EQ(corrected_settings({10, 20, 128}, {50, 48}, {100, 93}), (AeSettings{-14, 4, 137}));
    EXPECT_EQ(corrected_settings({34, 34, 100}, {46, 46}, {99, 99}).value().outer_offset, 57);
    EXPECT_EQ(corrected_settings({0, 0, 128}, {48, 48}, {73, 73}).value().gain, 246);
    EXPECT_EQ(corrected_settings({10, 20, 0}, {48, 48}, {96, 96}), std::nullopt);
    for (const int outer_lv15 : {48, 72, 40})  // no span, a gain of 256, a negative gain
        EXPECT_EQ(corrected_settings({10, 20, 128}, {48, 48}, {96, outer_lv15}), std::nullopt) << outer_lv15;
}

TEST(DlArithmetic, EveryTypedTenthOfAnEvCountsExactly) {
    for (int tenths = -100; tenths <= 100; ++tenths) {
        const auto typed = static_cast<float>(parse_number(std::to_string(tenths) + "e-1").value());
        EXPECT_EQ(trigger_correction(typed), tenths >> 1) << tenths;
    }
}

TEST(DlArithmetic, Texts) {
    for (const auto& [ad, text] :
         {std::pair{0, "0.0V "}, {164, "5.9V "}, {255, "9.3V "}, {274, "9.9V "}, {275, "10.0V "}})
        EXPECT_EQ(voltage_text(tenths_of_a_volt(ad)), text);
    for (const auto& [value, text] : {std::pair{91, "11.3"}, {0, " 0.0"}, {8, " 1.0"}, {-91, "-11.3"}, {-3, "-0.3"}})
        EXPECT_EQ(eighths_text(value), text);
    EXPECT_EQ(af_step_text(90), "  11.2");
    EXPECT_EQ(af_step_text(94), "  11.8");
}

TEST(DlArithmetic, WhatIsANumber) {
    for (const auto& [text, number] : {std::pair{"+7", 7.0}, {"-.5", -0.5}, {"3.", 3.0}, {"1E+02", 100.0}})
        EXPECT_EQ(parse_number(text), number);
    for (const char* text : {"", "-", "+-1", "++1", "1x", "1 2", "0x10", "nan", "inf", "1e39", "1e999"})
        EXPECT_EQ(parse_number(text), std::nullopt) << text;
}

// The text, and then as many more numbers as are asked for.
std::string data_file(std::string text, int more, const std::string& separator = ",") {
    for (int number = 1; number <= more; ++number) text += std::to_string(number) + separator;
    return text;
}

TEST(DlModelData, OnlyTheOrderOfTheNumbersCounts) {
    for (const char* separator : {",", "\n", " , ", ",\n", "\n\n"}) {
        const auto model = std::get<ModelDataFile>(parse_model_data(data_file("", 60, separator) + "a remark"));
        EXPECT_EQ(model[Pair::eeprom_write], (FunctionPair{1, 2}));
        EXPECT_EQ(model[Pair::before_ae_measurement], (FunctionPair{33, 34}));
    }
}

TEST(DlModelData, AValueIsRoundedAndCutToItsLowByte) {
    const auto model = std::get<ModelDataFile>(parse_model_data(data_file("21.5,22.5,300,-1,", 56)));
    EXPECT_EQ(model[Pair::eeprom_write], (FunctionPair{22, 22}));
    EXPECT_EQ(model[Pair::eeprom_read], (FunctionPair{44, 255}));
}

TEST(DlModelData, AFaultIsNamed) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "DL2880.DAT is too short: 0 of 60 numbers."},
        {data_file("", 59), "DL2880.DAT is too short: 59 of 60 numbers."},
        {data_file("", 59) + "x", "DL2880.DAT: item 60 is not a number."},
        {data_file("1,,", 60), "DL2880.DAT: item 2 is not a number."},
        {data_file("40000,1,40000,", 60), "DL2880.DAT: item 3 is too large."},
        {data_file("1e30,", 60), "DL2880.DAT: item 1 is too large."},
    };
    for (const auto& [text, fault] : cases) EXPECT_EQ(std::get<std::string>(parse_model_data(text)), fault);
}

}  // namespace

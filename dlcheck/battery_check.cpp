/*
 * Shows the battery voltage live until a key is hit. Each round runs one conversion, scales it to
 * whole tenths of a volt and prints it as text with a decimal point, so no fraction of a tenth
 * gets past the scaling.
 */
#include "dlcheck/battery_check.h"

#include "dlcheck/console.h"
#include "dlcheck/measurements.h"
#include "dlcheck/numbers.h"
#include "dlcheck/screens.h"

namespace dlcheck {
namespace {

constexpr Line battery_screen[] = {
    {6, 21, cyan, "Checking of battery voltage"},
    {9, 28, grey, "                Voltage "},
    {11, 20, green, "Battery voltage  ->  "},
    {15, 20, brown, "Voltage is checking with inside resister."},
};

int read_battery_ad() { return tenths_of_a_volt(run_ad_conversion()); }

}  // namespace

// A conversion of 171 gives 62.36, and so 62 tenths.
int tenths_of_a_volt(int ad) { return whole_part(static_cast<float>(ad) * 0.36470589F); }

std::string voltage_text(int tenths) {
    // The point goes in before the last digit, so the text needs two places even when the number
    // has one digit.
    std::string digits = two_digit_text(std::to_string(tenths), 2);
    return digits.insert(digits.size() - 1, ".") + "V ";
}

Next battery_item() {
    clear_and_draw(battery_screen);
    do {
        const int tenths = read_battery_ad();
        blank(11, 44, 7);  // the last reading may have had more digits
        print({11, 44, cyan, voltage_text(tenths)});
        prompt(grey, "Return to the main menu if hit Enter-key.");
    } while (!key_hit());
    return {run_main_menu};
}

}  // namespace dlcheck

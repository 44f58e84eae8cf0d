// AE accuracy: the inspection at three levels, the adjustment from two, and the photometry monitor.
#include "models/lark300/ae_accuracy.h"

#include <cmath>

#include "core/console.h"
#include "core/number_input.h"
#include "core/screens.h"
#include "models/common/ae_screens.h"
#include "models/common/prompts.h"
#include "models/lark300/address_map.h"
#include "models/lark300/camera_commands.h"
#include "models/lark300/items.h"
#include "models/lark300/saved_cells.h"
#include "models/lark300/shutter_delay.h"

namespace lark300 {

using namespace common;
using namespace core;
using namespace platform;

namespace {

struct AeLevel {
    Text brightness;
    Text aim;
    Text standard;
};

constexpr Text aim_below_lv15{"ADJUSTMENT VALUE IS ABOUT +0.5 EV.", "調整値は約 +0.5 EV です。"};
// The limits here are only text on the screen. No code compares the readings with them:
// ask_ae_in_standard takes the technician's verdict.
constexpr AeLevel levels[] = {
    {ae_text::set_lv6,
     aim_below_lv15,
     {"STANDARD        :      EXPOSURE VALUE    FROM  -0.9  TO   +0.9 (EV)",
      "規　　格        :      露出値                  -0.9  ～   +0.9 (EV)"}},
    {ae_text::set_lv12,
     aim_below_lv15,
     {"STANDARD        :      EXPOSURE VALUE    FROM  -1.2  TO   +1.2 (EV)",
      "規　　格        :      露出値                  -1.2  ～   +1.2 (EV)"}},
    {ae_text::set_lv15,
     aim_at_lv15,
     {"STANDARD        :      EXPOSURE VALUE    FROM  -1.6  TO   +1.6 (EV)",
      "規　　格        :      露出値                  -1.6  ～   +1.6 (EV)"}},
};

void show_ae_release_screen(const AeLevel& level) {
    show_screen({
        ae_text::title,
        {4, white, level.brightness},
        {6, white, level.aim},
        {8, yellow, level.standard},
        {14, white, ae_text::value_after_release},
        {15,
         white,
         {"                         CENTER ( EV ) = = = = = =>",
          "                           中央 ( EV ) = = = = = =>"}},
        {16,
         white,
         {"                  CIRCUMFERENCE ( EV ) = = = = = =>",
          "                           周辺 ( EV ) = = = = = =>"}},
        {20, white, ae_text::space_to_release},
    });
}

// Rows 14 to 16 line up with the three labels of show_ae_release_screen. A raw reading of 116
// shows as 14.5, and the trailing blanks wipe what a longer earlier value left behind.
void show_released_values(Photometry readings) {
    for (int row = 14; const int raw : {readings.overall, readings.centre, readings.circumference})
        print_at(60, row++, white, format("%3.1f   ", ev_from_raw(raw)));
}

// The kind indexes levels without a check, so the step count in ae_inspect_run must not exceed the
// number of entries there. The values are printed from inside ae_release, through the callback,
// before the shutter is released.
Outcome ae_release_and_show(int kind) {
    show_ae_release_screen(levels[kind]);
    return release_on_space([] { ae_release(show_released_values); });
}

Key ask_ae_in_standard() { return ask_in_standard(ae_text::title); }

// '1' in standard, '2' out of it, or Esc.
Key ae_inspect_run() {
    if (with_address_map([] { return each_step(3, ae_release_and_show); }) == escaped) return key_esc;
    return ask_ae_in_standard();
}

void show_temperature_prompt() {
    show_screen({
        {8,
         yellow,
         {"PLEASE INPUT A PERIRHERAL TEMPERATURE WITH CENTIGRADE AND PUSH ENTER KEY.",
          "周囲の温度を摂氏で入力し ENTER KEY を押して下さい。"}},
        {10,
         yellow,
         {"INPUT THE NUMERICAL VALUE BETWEEN FROM 5 TO 45 deg(CENTIGRADE).",
          "5 から 45 度までの数値を入力して下さい。"}},
    });
}

// Asks again until the number is from 5 to 45, and returns nothing on Esc. The limits are tested
// on the value as typed, before it becomes whole, so 45.5 is refused. Each round reprints the
// prompt, whose trailing blanks erase the rejected input from column 40 on.
std::optional<int> input_temperature() {
    show_temperature_prompt();
    for (;;) {
        beep(1);
        print_at(
            1, 14, white,
            Text{"TEMPERATURE ----------------->               ", "温　　度    ----------------->               "});
        move_cursor(40, 14);
        const auto typed = input_unsigned(3);
        if (!typed) return std::nullopt;
        if (typed->value >= 5.0 && typed->value <= 45.0) return typed->whole();
    }
}

Outcome show_set_brightness(Text brightness) {
    clear_screen();
    beep(1);
    beep(3);
    show_lines({ae_text::title, {4, white, brightness}});
    return ask_next_step();
}

// Saves each cell that the adjustment writes: four words as two cells each, and two single bytes.
// A cell added to the adjustment must be added here too, or Esc will leave it changed. The shutter
// delay is not among them, since that step starts after the backup has served its purpose.
auto backup_ae_eeprom() {
    const AddressMap& map = addresses();
    return save_cells(map.ae_lv6_eeprom, map.ae_lv6_eeprom + 1, map.ae_temp_eeprom, map.ae_temp_eeprom + 1,
                      map.ae_lvdif0_eeprom, map.ae_lvdif0_eeprom + 1, map.ae_lvdif1_eeprom, map.ae_lvdif1_eeprom + 1,
                      map.ae_huadj0_eeprom, map.ae_huadj1_eeprom);
}

// Asks for the brightness and measures it. Returns the AE sensor word, or nothing on Esc.
std::optional<std::uint16_t> ae_measure_level(Text brightness) {
    if (show_set_brightness(brightness) == escaped) return std::nullopt;
    show_adjusting(1000ms);
    // The measurement has to come before the read, so that the word belongs to the brightness just
    // set. The sokko words are read after this call for the same reason.
    start_photometry();
    return ram_read_word(addresses().ae_hw_ram);
}

struct SokkoWords {
    std::uint16_t hw_sokko_0;
    std::uint16_t hw_sokko_1;
};

SokkoWords read_sokko_words() {
    return {ram_read_word(addresses().ae_sokko0_ram), ram_read_word(addresses().ae_sokko1_ram)};
}

void print_sokko_words(SokkoWords words, char level, std::string_view after) {
    print(format(" hw_sokko_0%c = %d : hw_sokko_1%c = %d  ", level, words.hw_sokko_0, level, words.hw_sokko_1));
    print(after);
}

// Both lines are checked before the first write, so each value() below has something to return and
// the EEPROM never gets one line without the other. The escaped result makes ae_adjust_run restore
// the old cells.
Outcome write_ae_lines(const AeLine& first, const AeLine& second) {
    if (!first.usable() || !second.usable()) {
        show_screen({ae_text::title, {10, red, could_not_adjust}});
        ask_esc();
        return escaped;
    }
    eeprom_write_word(addresses().ae_lvdif0_eeprom, first.hw_lvdif_word().value());
    eeprom_write_word(addresses().ae_lvdif1_eeprom, second.hw_lvdif_word().value());
    eeprom_write(addresses().ae_huadj0_eeprom, first.hu_adj_byte().value());
    eeprom_write(addresses().ae_huadj1_eeprom, second.hu_adj_byte().value());
    return done;
}

// Measures at LV6, then at LV15, and fits a line for each of the two sokko words. The LV6 words
// must be copied before the second measurement, because both levels are read from the same RAM
// cells.
Outcome adjust_from_lv6_and_lv15() {
    const auto sensor_word = ae_measure_level(ae_text::set_lv6);
    if (!sensor_word) return escaped;
    // Only the LV6 sensor word is stored, divided by eight: 800 becomes 100.
    eeprom_write_word(addresses().ae_lv6_eeprom, *sensor_word >> 3);
    const SokkoWords at_lv6 = read_sokko_words();
    if (settings.debug_mode) {
        print_sokko_words(at_lv6, 'a', "\n< hit enter key >");
        wait_enter();
    }

    // The returned word is not needed here, only whether Esc was pressed. A word of zero still
    // counts as measured, since the test is on the optional.
    if (!ae_measure_level(ae_text::set_lv15)) return escaped;
    const SokkoWords at_lv15 = read_sokko_words();
    const AeLine first = fit_ae_line(at_lv6.hw_sokko_0, at_lv15.hw_sokko_0);
    const AeLine second = fit_ae_line(at_lv6.hw_sokko_1, at_lv15.hw_sokko_1);
    if (settings.debug_mode) {
        print_sokko_words(at_lv6, 'a', "\n");
        print_sokko_words(at_lv15, 'b', "\n");
        print(format(" katamuki0 = %f : katamuki1 = %f  \n", first.katamuki, second.katamuki));
        print(format(" hu_adj_0 = %.0f : hu_adj_1 = %.0f  \n", first.hu_adj, second.hu_adj));
        print(format(" hw_lvdif0 = %.0f : hw_lvdif1 = %.0f  \n", first.hw_lvdif, second.hw_lvdif));
        print("< hit enter key >");
        wait_enter();
    }
    return write_ae_lines(first, second);
}

Outcome ae_adjust_run() {
    const auto centigrade = input_temperature();
    if (!centigrade) return escaped;
    const auto adjust = [&centigrade] {
        // The backup must be taken before the temperature word, which is the first cell to change.
        // Esc at either level or an unusable line then brings back all the old values.
        const auto backup = backup_ae_eeprom();
        eeprom_write_word(addresses().ae_temp_eeprom, temperature_word(*centigrade));
        const Outcome outcome = adjust_from_lv6_and_lv15();
        if (outcome == escaped) restore_cells(backup);
        return outcome;
    };
    // Also escaped when the camera's version is unknown. The adjustment has then not run at all,
    // and the delay step must not start.
    if (with_address_map(adjust) == escaped) return escaped;
    // Esc here only skips the delay step: the adjustment itself is done.
    return confirm_shutter_delay_start() == done ? shutter_delay_run() : done;
}

void show_photometry(Photometry readings) {
    // The row is raised before each use, so the values go to rows 10, 12 and 14.
    for (int row = 8; const int raw : {readings.overall, readings.centre, readings.circumference})
        show_photometric_value(row += 2, format("%3.1f", ev_from_raw(raw)));
}

}  // namespace

// For 25 degrees, 298.15 * 128 = 38163.2, stored as 38163. The highest input, 45, gives 40723,
// which fits a word, so value() has a result for the whole range that input_temperature lets
// through.
std::uint16_t temperature_word(int centigrade) { return truncated<std::uint16_t>((centigrade + 273.15) * 128).value(); }

// The 9.0 is the distance from LV6 to LV15. Words 1000 and 100 give a slope of 9 / 900 = 0.01, a
// hu_adj of 81 (from 81.92) and a hw_lvdif of (1450 + 100) * 2 = 3100. The words must differ by
// more than 288, or hu_adj reaches 256 and does not fit its byte. Equal words make the slope
// infinite, which fails the same check.
AeLine fit_ae_line(std::uint16_t at_lv6, std::uint16_t at_lv15) {
    const auto katamuki = static_cast<float>(9.0 / (static_cast<double>(at_lv6) - at_lv15));
    return {katamuki, std::trunc(katamuki * 8192.0), std::trunc((14.5 / katamuki + at_lv15) * 2.0)};
}

// Each adjustment is followed by a new inspection. The loop ends when the result is in standard,
// or on Esc in either part.
void ae_inspect_item() {
    while (ae_inspect_run() == '2' && ae_adjust_run() == done) continue;
}

void ae_adjust_item() {
    if (ae_adjust_run() == done) ae_inspect_item();
}

void photometry_monitor_item() {
    with_address_map([] {
        show_photometry_screen();
        show_lines({
            {12, yellow, {"           CENTER (EV) =======> ", "             中央 (EV) =======> "}},
            {14, yellow, {"    CIRCUMFERENCE (EV) =======> ", "             周辺 (EV) =======> "}},
        });
        // Measures and shows at least once, then about twice a second until a key is pressed.
        do {
            show_photometry(measure_photometry());
            delay(500ms);
        } while (!poll_key());
    });
}

}  // namespace lark300

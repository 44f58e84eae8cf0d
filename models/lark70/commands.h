// The Lark 70's one-byte commands, with the parameters they take from RAM and the results they leave there.
#pragma once

#include <cstdint>

namespace lark70 {

enum class Battery { good = 0, no_good = 1 };
Battery check_battery();

// Returns the brightness code.
std::uint8_t lark70_measure_photometry();

struct AfResult {
    std::uint8_t step;
    std::uint8_t af_wh;
    std::uint8_t af_wl;

    constexpr int count() const { return (af_wh & 3) << 8 | af_wl; }
};
AfResult lark70_measure_af();

// A value outside its range is not written, and leaves the camera's cell as it was.
struct Release {
    int exposure;
    int brightness;
    int flash_value = 0;
    int af_step = 1;
    int mode;
    bool flash = false;
    bool bulb = false;
};
void lark70_release_shutter(const Release& release);

constexpr Release plain_release(int brightness) {
    return {.exposure = brightness + 40, .brightness = brightness, .mode = 2};
}
constexpr Release flash_release(int brightness) {
    return {.exposure = brightness + 40, .brightness = brightness, .flash_value = 64, .mode = 3, .flash = true};
}

void lark70_bulb_open();
void lark70_bulb_close();

void lark70_zoom_home();
// From home to zone 1; from anywhere else it does nothing.
void zoom_initialise();
void lark70_zoom_to_zone_up(int zone);
void lark70_zoom_to_zone_down(int zone);

// No procedure sends these.
void lark70_cmd_a4();
void lark70_cmd_a5();
void lark70_cmd_a7();

}  // namespace lark70

// The model code and the two shutter delay values, from the four digits printed on the shutter's FPC.
#include "core/console.h"
#include "core/inspection_mode.h"
#include "core/screens.h"
#include "models/common/prompts.h"
#include "models/common/typed_line.h"
#include "models/lark250/items.h"
#include "models/lark250/link.h"

namespace lark250 {

using namespace common;
using namespace core;
using namespace platform;

namespace {

enum class CameraModel { lark250, lark250_qd };

// The value at address 16 comes from the second printed pair and the one at address 17 from the
// first, the reverse of the printed order.
constexpr std::uint16_t taed_eeprom = 16;
constexpr std::uint16_t tfmd_eeprom = 17;
constexpr std::uint16_t model_code_eeprom = 54;

// Cannot clash with a real code, since 99 lies outside the 10 to 50 allowed for each pair.
constexpr int back_to_menu = 9999;
constexpr Range<int> delay_codes{10, 50};
// Indexed by code minus 10, so the 41 entries cover 10 to 50 exactly. Code 23 is entry 13, which
// is 68. The table and delay_codes must change together.
constexpr std::uint16_t delay_code_table[] = {
    27,  30,  34,  37,  40,  43,  46,  49,  52,  55,   // 10 to 19
    59,  62,  65,  68,  71,  74,  77,  80,  84,  87,   // 20 to 29
    90,  93,  96,  99,  102, 105, 109, 112, 115, 118,  // 30 to 39
    121, 124, 127, 130, 134, 137, 140, 143, 146, 149,  // 40 to 49
    152,
};

// The four printed digits as two codes: 2341 becomes 23 and 41.
struct FpcValue {
    int first_pair;
    int second_pair;
};

// The technician has to choose, since the camera cannot report its model. Esc gives an empty
// result.
std::optional<CameraModel> choose_camera_model() {
    clear_screen();
    beep(1);
    show_lines({
        {3, green, as_is("SELECT A NUMBER FOR INSPECTION OR ADJUSTMENT.")},
        {7, white, as_is("1. LARK 250.")},
        {9, white, as_is("2. LARK 250 QD.")},
        {13, white, as_is("CAUSION:  SELECT THE MODEL CORRECTLY.")},
        {14, white, as_is("          IF YOU SELECT WRONG MODEL, IT WONT BE INSPECTED AND")},
        {15, white, as_is("          ADJUSTED INACCURATELY.")},
        {17, white, as_is("          CAN NOT CONFIRM THE CAMERA MODEL BY DATA COMMUNICATION")},
        {18, white, as_is("          BECAUSE OF THIS CAMERA SYSTEM.")},
        select_number_line,
        escape_line(),
    });
    const Key key = ask_choice_2_or_esc();
    if (key == key_esc) return std::nullopt;
    return key == '1' ? CameraModel::lark250 : CameraModel::lark250_qd;
}

// The camera takes the code up only at its next hello, so a failure of the end command before that does not matter.
void write_model_code(CameraModel camera_model) {
    show_lines({inspecting_banner});
    // Must come before the end and hello below, which make the camera take the new code up.
    lark250_eeprom_write(model_code_eeprom, camera_model == CameraModel::lark250_qd ? 0xA5 : 0x00);
    link_control(LinkControl::end);
    // Unlike the end command, this hello has to succeed for the delay values to be written, so its
    // result is passed to jump_on.
    jump_on(link_control(LinkControl::hello));
}

void show_fpc_screen() {
    show_screen({{1, green, as_is("WRITING SHUTTER MECH. DELAY DATA ")}});
    show_picture(4, {
                        "--                                    ",
                        "  |                                   ",
                        "  |            +------------------+   ",
                        "  |            |                  |   ",
                        "--+------------+       _ _   _ _  |   ",
                        "--|                   |_|_| |_|_| |   ",
                        "--|              _     1 2   3 4  |   ",
                        "--|             (_)               |   ",
                        "--+------------+                  |   ",
                        "  |            |   SHUTTER FPC    |   ",
                        "  |            +------------------+   ",
                        "  |                                   ",
                        "  |                                   ",
                        "--                                    ",
                    });
    show_lines({
        {24, white, as_is("WHEN PUSH '9999', RETURN TO MENU.")},
        {5, white, as_is("INPUT THE PRINTED VALUE ON THE SHUTTER FPC"), 37},
        {7, white, as_is("REFERING TO LEFT CHART.(IN NUMERICAL ORDER.)"), 37},
        {10, white, as_is("[ "), 37},
    });
}

void show_fpc_value_abnormal() {
    print_at(37, 13, red, "INPUTTED VALUE IS ABNORMAL.");
    print_at(37, 15, red, "INPUT THE CONFIRMED VALUE AGAIN.");
    delay(3s);
}

// Text that does not parse counts as 0, which fails the range test like any other bad value. 2351
// is refused because 51 is above 50, and 12345 because its upper part is 123.
bool accept_fpc_line(std::string_view line) {
    const int value = parse_signed_digits(line).value_or(0);
    if (value == back_to_menu || (delay_codes.holds(value / 100) && delay_codes.holds(value % 100))) return true;
    show_fpc_value_abnormal();
    return false;
}

std::optional<FpcValue> input_fpc_value() {
    show_fpc_screen();
    open_bracketed_field(40, 10);
    // value() is sure to find a number, because accept_fpc_line lets no unparsed line through.
    const int value = parse_signed_digits(read_line_until(accept_fpc_line)).value();
    if (value == back_to_menu) return std::nullopt;
    return FpcValue{value / 100, value % 100};
}

// For 2341 the second pair, 41, gives 124 for address 16, and the first pair, 23, gives 68 for
// address 17. The codes must already have passed accept_fpc_line, as the table index is not tested
// here.
void write_delay_values(FpcValue code) {
    const std::uint16_t TAED = delay_code_table[code.second_pair - delay_codes.low];
    const std::uint16_t TFMD = delay_code_table[code.first_pair - delay_codes.low];
    // In debug mode both values are shown in hexadecimal, 7C and 44 for 2341, and a key is awaited
    // before anything is written.
    if (settings.debug_mode) {
        print_at(37, 18, white, format("UPPER DATA (TAED) = %X H", TAED));
        print_at(37, 20, white, format("LOWER DATA (TFMD) = %X H", TFMD));
        print_at(37, 22, white, "<HIT ANY KEY>");
        wait_any_key();
    }
    lark250_eeprom_write(taed_eeprom, TAED);
    lark250_eeprom_write(tfmd_eeprom, TFMD);
}

}  // namespace

// Asks for the model before connecting, so Esc there leaves the camera untouched.
Outcome lark250_shutter_delay_item() {
    const auto camera_model = choose_camera_model();
    if (!camera_model) return escaped;
    return in_inspection_mode([&camera_model] {
        write_model_code(*camera_model);
        const auto code = input_fpc_value();
        // By this point the model code is already stored; 9999 gives up the delay values alone.
        if (!code) return escaped;
        write_delay_values(*code);
        return done;
    });
}

}  // namespace lark250

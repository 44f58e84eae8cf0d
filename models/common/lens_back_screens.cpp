/*
 * Draws the lens back screens and reads the values typed on them. The standards keep one row per
 * zone, found through zone_row, while the prompts take turns in rows 16 to 24 and clear that area
 * before they print. show_zone_standards has to come before the judgements, because it starts a
 * new screen and they are written into the rows it has drawn.
 */
#include "models/common/lens_back_screens.h"

#include "core/console.h"
#include "core/screens.h"
#include "models/common/prompts.h"

namespace common {

using namespace core;
using namespace platform;
using namespace lens_back_text;

namespace {

// The caller's lines have to stay above row 20, where the common ones begin.
void show_reading_prompt(std::initializer_list<Line> how_to_focus) {
    clear_prompt_area();
    show_lines(how_to_focus);
    show_lines({
        {20, white, enter_to_input},
        {22,
         cyan,
         {"SHUTTER IS OPERATED(OPEN/CLOSE) BY PUSHING SPACE KEY.", "SPACE KEY を押すとシャッターが開閉します。"}},
        escape_line(),
    });
}

}  // namespace

// Adds to the current screen without clearing it, so rows 3 to 11 have to be free.
void show_preparation_text(Text focus_on) {
    show_lines({
        {3, yellow, preparation},
        {5, yellow, turn_collimator},
        {6, yellow, focus_on},
        {7,
         yellow,
         {"2). SET UP THE F.F.D. ADJUSTMENT PEDESTAL (T40512) AT 0 GRADUATION.",
          "2). F.F.D.調整台(T40512)を 0 目盛に合わせて下さい。"}},
        {8, yellow, see_tool_manual},
        {10, yellow, {"CAUTION:", "注　意："}},
        {11,
         yellow,
         {"PLEASE SET THE CAMERA HORIZONTALLY WHEN YOU MOVE THE LENS BARREL.",
          "鏡筒を動かす時は、カメラを水平にして下さい。"}},
    });
}

void show_zone_window(int row, int index, int zones, ZoneWindow window) {
    if (index == 0) print_at(1, row, yellow, Text{"WIDE END", "ワイド端"});
    if (index == zones - 1) print_at(1, row, yellow, Text{"TELE END", "テレ端"});
    print_at(10, row, yellow, format("= ZONE %d.         -     TO +     ", index + 1));
    // Overprints the signs and the TO of the row above in another colour, which works because both
    // formats put them in the same columns. The values are signed and padded to five places: a
    // window of -12 to 8 reads "-12   TO +8".
    print_at(28, row, cyan, format("%-+5d TO %-+5d", window.low, window.high));
}

void show_zone_standards(std::span<const ZoneWindow> windows, int heading_row) {
    constexpr Text heading{"                          [STANDARD VALUE]    [ MEAS. VALUE  ]    [ JUDGMENT ]",
                           "                          [  規  格  値  ]    [  測  定  値  ]    [  判  定  ]"};
    show_screen({title, {heading_row, yellow, heading}});
    const auto zones = static_cast<int>(windows.size());
    for (int index = 0; index < zones; ++index) show_zone_window(zone_row(index), index, zones, windows[index]);
}

void clear_prompt_area() { clear_rows(16, 24); }

void show_spindle_prompt() { show_reading_prompt({{16, white, turn_spindle}, {18, white, read_scale}}); }

void show_zone_judgement(int index, std::int16_t value, ZoneWindow window) {
    // The trailing spaces wipe what an earlier, longer entry left in this column when a zone is
    // measured again.
    print_at(50, zone_row(index), white, format("%4d        ", value));
    show_judgement(69, zone_row(index), window.holds(value));
    clear_prompt_area();
    show_lines({
        {18, cyan, {"1. MOVE TO NEXT STEP. (IN STANDARD.)", "1. 次のステップへ進む (規格内)"}},
        {20, cyan, {"2. ADJUSTMENT. (OUT OF STANDARD.)", "2. 調整する (規格外)"}},
        {22, cyan, recheck_step},
        escape_line(),
    });
}

void prompt_pedestal_value() {
    constexpr Text field{"INPUT VALUE OF F.F.D. ADJUSTMENT PEDESTAL ( T40512 )   = =>   [",
                         "F.F.D.調整台 ( T40512 ) の値を入力して下さい           = =>   ["};
    clear_prompt_area();
    show_lines({{17, white, input_value}, {19, white, example}, {21, white, field}});
}

// The prompt passed in has to end its text on row 21 with the bracket just left of column 65,
// where the typing starts. pedestal_range applies whichever prompt is used.
std::optional<std::int16_t> lens_back_input(void (*prompt)()) {
    prompt();
    return input_signed_within(65, 21, 6, pedestal_range);
}

void show_adjust_impossible() {
    clear_prompt_area();
    show_lines({
        {18, red, could_not_adjust},
        {20, red, {"MAESURE AGIN.", "もう一度測定して下さい。"}},
        {22,
         red,
         {"SHUTTER UNIT OR LENS BARREL PARTS MAY BE NO GOOD.", "シャッターユニットか鏡筒部品の不良が考えられます。"}},
    });
    // Holds the message on the screen, as the next prompt would clear these rows.
    ask_esc();
}

// By the example shown, the value is typed in graduations of a tenth of a millimetre, without a
// decimal point.
void prompt_collimator_value() {
    constexpr Text field{"INPUT VALUE ON THE COLLIMATOR  = = = = = = = = = = = = = =>   [",
                         "コリメーターの値を入力して下さい = = = = = = = = = = = = =>   ["};
    clear_prompt_area();
    show_lines({
        {17, white, input_value},
        {19, white, {"( ex. 1.5mm  ---> 15 GRADUATIONS. )", "( 例  1.5mm  ---> 15 目盛 )"}},
        {21, white, field},
        escape_line(),
    });
}

// Unlike show_spindle_prompt, which leaves the waiting to its caller, this one waits itself and
// returns the key.
Key show_collimator_prompt() {
    show_reading_prompt({
        {16,
         white,
         {"ROTATE THE OBJECTIVE LENS ON THE COLLIMATER (T47730) TO FOCUS, AND",
          "コリメーター(T47730)の対物レンズを回してピントを合わせ、"}},
        {17, white, {"READ VALUE ON THE COLLIMATOR.", "コリメーターの値を読んで下さい。"}},
        {18,
         white,
         {"(INDICATION OF MEASURED VALUE IS CONVERTED INTO F.F.D READING VALUE.)",
          "(測定値は F.F.D.の読み値に換算して表示します。)"}},
    });
    return wait_enter_esc_or_space();
}

}  // namespace common

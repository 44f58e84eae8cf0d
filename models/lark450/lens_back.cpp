// Lens back: the readings at both ends are judged by their difference, gamma, and by their shift. Gamma is adjusted
// by hand, and nothing is written to the camera's EEPROM.
#include <cstdlib>

#include "core/console.h"
#include "core/inspection_mode.h"
#include "core/screens.h"
#include "models/common/lens_back_screens.h"
#include "models/common/prompts.h"
#include "models/common/typed_line.h"
#include "models/lark450/items.h"
#include "models/lark450/steps.h"
#include "platform/numbers.h"

namespace lark450 {

using namespace common;
using namespace core;
using namespace platform;
using lens_back_text::title;

namespace {

// One measurement, in micrometres, as typed from the scale of the pedestal at each end of the
// zoom.
struct Readings {
    std::int16_t wide;
    std::int16_t tele;

    int gamma() const { return wide - tele; }
    bool gamma_good() const { return std::abs(gamma()) <= 320; }
    // A good shift implies a good gamma, since 70 + 250 = 320. The reverse does not hold: 200 and
    // 300 give a gamma of -100, which is good, but both ends are outside the shift limits.
    bool shift_good() const { return std::abs(wide) <= 70 && std::abs(tele) <= 250; }
    // The set point lies 15.7 percent of gamma beyond the wide reading, on the side away from
    // tele: 100 and -300 give a gamma of 400 and 100 + 62.8, cut to 162.
    std::int16_t set_point() const { return truncated<std::int16_t>(wide + gamma() * 0.157).value(); }
};

constexpr Line unit_line{2, white, {"( UNIT  : micro meter)", "( 単位  : ミクロン )"}, 55};
constexpr Text gamma_heading{"[  GAMMA  ]", "[ ガンマ  ]"};
constexpr Text shift_heading{"[  SHIFT  ]", "[ シフト  ]"};
// The limits in these two texts repeat those in gamma_good and shift_good, and must be changed
// with them.
constexpr Text gamma_standard{"STANDARD VALUE   : [  WIDE  ] - [  TELE  ] = [  FROM -320 TO +320  ]",
                              "規　格　値       : [  WIDE  ] - [  TELE  ] = [       -320 ～ +320  ]"};
constexpr Text shift_standard{"STANDARD VALUE   : [ WIDE ]=[FROM  -70 TO  +70]   [ TELE ]=[FROM -250 TO +250]",
                              "規　格　値       : [ WIDE ]=[      -70 ～  +70]   [ TELE ]=[     -250 ～ +250]"};

Outcome lark450_show_lens_back_preparation() {
    show_screen({
        title,
        {3, white, lens_back_text::preparation},
        {5,
         white,
         {"1) TURN THE OBJECTIVE LENS OF COLLIMATOR (T47730) AND ", "1) コリメーター(T47730)の対物レンズを回して、"}},
        {7, white, {"   FOCUS ON  -1.7mm GRADUATION.", "   -1.7mm の目盛に合わせて下さい。"}},
        {9,
         white,
         {"2) SET UP THE F.F.D. FOCUS (T40512) AT 0 GRADUATION.",
          "2) F.F.D.調整台(T40512)を 0 目盛に合わせて下さい。"}},
        {11,
         white,
         {"   HOW TO SET UP, PLEASE REFER TO THE TOOL INSTRUCTION.",
          "   合わせ方は工具の取扱説明書を参照して下さい。"}},
        {15,
         white,
         {"3) REMOVE THE LENS COVER BEFORE STARTING ADJUSTMENT AND INSPECTION.",
          "3) 点検、調整の前にレンズカバーを外して下さい。"}},
        {16,
         white,
         {"REFER TO PAGE A8 OF REPAIR MANUAL LARK450(E.R.L.170) AND",
          "点検、調整の詳細は LARK450(E.R.L.170) 修理指針の A8 頁と"}},
        {18,
         white,
         {"PAGE A23 OF REPAIR MANUAL LARK350(E.R.L.160) AS FOR THE DETAILS OF INSPECTION,",
          "LARK350(E.R.L.160) 修理指針の A23 頁を"}},
        {19, white, {"AND ADJUSTMENT.", "参照のこと。"}},
    });
    return ask_next_step();
}

// Both screens that hold the shutter open share these prompts, which start at row 20, below
// everything those screens draw.
void show_bulb_prompts() {
    show_lines({
        next_step_line(20),
        {22,
         cyan,
         {"PUSH SPACE KEY TO RESET THE LENS POSITION FOR REMEASUREMENT.",
          "SPACE KEY を押すとレンズ位置を戻して再測定します。"}},
        escape_line(),
    });
}

// Returns the key itself and not an Outcome, because the callers must tell Space, which means
// measure again, from Enter and Esc. The signature is the one that hold_open_at_tele_end takes.
Key show_gamma_shift_measure(std::int16_t edge) {
    show_screen({
        title,
        {3, white, lens_back_text::turn_spindle},
        {5, white, lens_back_text::read_scale},
        {7, white, lens_back_text::enter_to_input},
        {11, yellow, gamma_heading},
        {13, yellow, gamma_standard},
        {15, yellow, shift_heading},
        {17, yellow, shift_standard},
    });
    show_bulb_prompts();
    // Only the edge count is passed in, so the step is filled with 1.
    show_lens_position(18, {edge, 1});
    return wait_enter_esc_or_space();
}

std::int16_t lark450_lens_back_input() {
    constexpr Text field{"INPUT VALUE OF F.F.D. FOCUS ( T40512 )       = = = = = = =>   [",
                         "F.F.D.調整台 ( T40512 ) の値を入力して下さい = = = = = = =>   ["};
    show_screen({
        title,
        unit_line,
        {5, white, {"INPUT MEASURED VALUE TO P.C. AND PUSH ENTER KEY.", lens_back_text::input_value.japanese}},
        {7, white, lens_back_text::example},
        {10, white, field},
    });
    open_bracketed_field(65, 10);
    // A line is accepted only if it is a signed number within the pedestal's range.
    const auto on_the_scale = [](std::string_view line) {
        const auto value = parse_signed_digits(line);
        return value && pedestal_range.holds(*value);
    };
    // The accepted line has already been parsed once by the check, so value() has a number to
    // return here.
    return parse_signed_digits(read_line_until(on_the_scale)).value();
}

// The shutter is closed before the barrel moves. This variant is for the wide measurement, and the
// next one for the work at the tele end.
void bulb_close_and_home() {
    lark450_bulb_close();
    home_with_pauses();
}

void bulb_close_and_return_wide() {
    lark450_bulb_close();
    barrel_return_to_wide();
}

// Only Enter leads to the input screen. Esc and Space both give nothing, so a caller that treats
// them differently has to look at the key as well.
std::optional<std::int16_t> reading_after(Key key) {
    return key == key_enter ? std::optional(lark450_lens_back_input()) : std::nullopt;
}

std::optional<std::int16_t> measure_wide() {
    // Every pass prepares the lens afresh and ends with the shutter closed and the lens home, so a
    // repeat after Space starts from the same state as the first try.
    for (;;) {
        const LensPosition position = prepare_and_extend_lens();
        let_settle();
        lark450_bulb_open();
        const Key key = show_gamma_shift_measure(position.edge);
        // The number is typed while the shutter is still open; closing and homing come after it,
        // whatever the key was.
        const auto reading = reading_after(key);
        bulb_close_and_home();
        if (key != key_space) return reading;
    }
}

// Holds the shutter open at the tele end while `look` waits for a key. On Space the barrel backs off and comes anew.
Key hold_open_at_tele_end(Key (*look)(std::int16_t edge)) {
    for (;;) {
        lens_prepare();
        let_settle();
        const LensPosition position = lark450_zoom_to_zone_up(tele_end);
        let_settle();
        lark450_bulb_open();
        // Enter and Esc return with the shutter still open and the barrel at the tele end. The
        // caller must close and return it, as both callers do through bulb_close_and_return_wide.
        if (const Key key = look(position.edge); key != key_space) return key;
        lark450_bulb_close();
        let_settle();
        // Going down one zone, from 236 to 174, makes the next pass approach the tele end from
        // below again, just as the first one did.
        show_lens_position(15, {lark450_zoom_to_zone_down(below_tele_end).edge, 1});
        let_settle();
    }
}

std::optional<std::int16_t> measure_tele() {
    // Nothing here tells Esc from a missing reading: Space is handled inside the hold, so no
    // reading can only mean Esc.
    const auto reading = reading_after(hold_open_at_tele_end(show_gamma_shift_measure));
    bulb_close_and_return_wide();
    return reading;
}

void show_verdict(int row, bool good) {
    print_at(20, row, good ? cyan : red, good ? "[ GOOD       ]" : "[ NO GOOD    ]");
}

// Shows the readings against the standards and returns the choice. The verdicts are only
// displayed; the technician decides, and can go on to the adjustment with good values or leave
// with bad ones.
Key judge_gamma_shift(Readings readings) {
    show_screen({
        title,
        unit_line,
        {3, white, gamma_heading},
        {5, white, gamma_standard},
        {7, white, {"MEASURES VALUE   :", "測　定　値       :"}},
        {9, white, {"JUDGEMENT        :", "判　　　定       :"}},
        {11, white, shift_heading},
        {13, white, shift_standard},
        {15,
         white,
         {"MEASURES VALUE   : [ WIDE ]=                      [ TELE ]=                   ",
          "測　定　値       : [ WIDE ]=                      [ TELE ]=                   "}},
        {17, white, {"JUDGMENT         :", "判　　　定       :"}},
        {20, cyan, {"IF OUT OF STANDARD, TO GO FORWARD ADJUSTMENT MENU.", "規格外の時は調整へ進んで下さい。"}},
        {22, cyan, {"1. ADJUSTMENT.", "1. 調整する"}},
        {24, cyan, {"2. RETURN TO MENU. ", "2. メニューへ戻る"}},
    });
    print_at(20, 7, white,
             format("[ %5d    ] - [ %5d    ] = [  %5d       ]", readings.wide, readings.tele, readings.gamma()));
    show_verdict(9, readings.gamma_good());
    // These two fields are printed over the gaps left in the row 15 text, at columns 29 and 60.
    print_at(29, 15, white, format("[  %5d            ]", readings.wide));
    print_at(60, 15, white, format("[  %5d            ]", readings.tele));
    show_verdict(17, readings.shift_good());
    return ask_choice_2();
}

// Shift is not adjusted by this program, so the screen only refers to the manuals; Enter goes on
// to gamma.
Outcome show_shift_manual_reference() {
    show_screen({
        title,
        {4,
         yellow,
         {"WHEN SHIFT ADJUSTMENT IS REQUIRED,REFER TO PAGE A9 OF REPAIR MANUAL",
          "シフト調整が必要な時は、LARK450(E.R.L.170) 修理指針の A9 頁と"}},
        {5,
         yellow,
         {"LARK450(E.R.L.170) AND REFER TO PAGE A24 OF REPAIR MANUAL LARK350(E.R.L.160).",
          "LARK350(E.R.L.160) 修理指針の A24 頁を参照して下さい。"}},
        {8,
         white,
         {"PUSH ENTER KEY TO GO FORWARD TO GAMMA ADJUSTMENT EXECUSION SCREEN.",
          "ENTER KEY を押すとガンマ調整の画面へ進みます。"}},
    });
    return ask_next_step();
}

// The readings to adjust gamma by; nothing if the technician goes back to the menu.
std::optional<Readings> lark450_lens_back_measure_loop() {
    const auto wide = measure_wide();
    // Tele is measured only when wide gave a reading, so Esc at the wide end also skips the zoom
    // to tele. Gamma needs both values.
    const auto tele = wide ? measure_tele() : std::nullopt;
    if (!tele) return std::nullopt;
    const Readings readings{*wide, *tele};
    // The manual screen appears only if the choice was not '2', because the right side is not
    // evaluated otherwise.
    if (judge_gamma_shift(readings) == '2' || show_shift_manual_reference() == escaped) return std::nullopt;
    return readings;
}

Outcome gamma_adjust_screen(Readings readings) {
    show_screen({
        title,
        unit_line,
        {4,
         white,
         {"ROTATE THE SPINDLE OF F.F.D. ADJUSTMENT PEDESTAL (T40512),", lens_back_text::turn_spindle.japanese}},
        {6, white, {"AND SET UP THE SET POINT AS FOLLOW ON DISPLAY.", "下に表示する設定値に合わせて下さい。"}},
        {9,
         white,
         {"THE SET POINT OF F.F.D. ADJUSTMENT PEDESTAL (T40512)  = = =>",
          "F.F.D.調整台(T40512)の設定値                          = = =>"}},
        {13,
         white,
         {"TURN THE 1st LENS GROUP ASSEMBLE, AND FOCUS THE COLLIMATOR (T47730)",
          "１群レンズを回して、コリメーター(T47730)のピントを合わせて下さい。"}},
    });
    show_bulb_prompts();
    print_at(65, 9, white, format("[  %d   ]", readings.set_point()));
    // The technician focuses by eye while the shutter is held open. Space closes it, backs the
    // barrel off and opens it again with the same set point on the screen. The lambda captures
    // nothing, which lets it pass as a plain function pointer.
    const Key key = hold_open_at_tele_end([](std::int16_t edge) {
        show_lens_position(15, {edge, 1});
        return wait_enter_esc_or_space();
    });
    bulb_close_and_return_wide();
    // Enter becomes done, which sends the item loop back to a new measurement; Esc becomes escaped
    // and ends the item.
    return outcome_of(key);
}

}  // namespace

void lark450_lens_back_item() {
    // The preparation comes before the inspection mode, so Esc here leaves without any exchange
    // with the camera.
    if (lark450_show_lens_back_preparation() == escaped) return;
    in_inspection_mode([] {
        // Each adjustment is followed by a full measurement of both ends, so its effect is judged
        // before the technician chooses to leave.
        while (const auto readings = lark450_lens_back_measure_loop())
            if (gamma_adjust_screen(*readings) == escaped) return;
    });
}

}  // namespace lark450

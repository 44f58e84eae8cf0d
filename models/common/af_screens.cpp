/*
 * Draws the shared parts of the AF screens and asks their questions. The chart picture is built in
 * layers: show_camera_facing_chart starts a new screen, and the film edges and the distance header
 * are printed onto it, so it has to be called before them. The two-row questions share
 * ask_in_two_rows, which takes the wait function as a parameter and so leaves the choice of keys
 * to it.
 */
#include "models/common/af_screens.h"

#include "core/console.h"
#include "core/screens.h"
#include "models/common/prompts.h"

namespace common {

using namespace core;

namespace {

// The key is kept while both rows are blanked, so the caller finds the prompts gone whatever the
// answer was.
Key ask_in_two_rows(Text upper, Text lower, Key (*wait)()) {
    show_lines({{22, cyan, upper}, {24, cyan, lower}});
    const Key key = wait();
    clear_row(22);
    clear_row(24);
    return key;
}

}  // namespace

void show_camera_facing_chart(Line title) {
    show_screen({title});
    show_picture(2, {
                        " +------+                                                                |/|",
                        " |      ||                                                               |/|",
                        " |      |-*                                                              |/|",
                        " |      | |                                                              |/|",
                        " |      | |                                                              |/|",
                        " |      |-*                                                              |/|",
                        " +------+                                                                |/|",
                    });
}

// Rows 9 and 10 still carry the hatched chart at the right, and from row 11 down there is a plain
// edge. A last_row of 16 draws eight rows, and one below 9 draws none.
void show_film_to_chart_edges(int last_row) {
    for (int row = 9; row <= last_row; ++row)
        print_at(1, row, white,
                 row <= 10 ? " |                                                                       |/|"
                           : " |                                                                         |");
}

void show_distance_header() {
    print_at(13, 5, white,
             Text{"[ MEAS.DIST. & STANDARD VALUE ] [ MEAS. VALUE ] [ JUDGMENT  ]",
                  "[   測定距離  と  規格値      ] [  測 定 値   ] [  判  定   ]"});
}

void show_af_monitor() {
    show_screen({
        {1, green, {"AF VALUE MONITOR.", "ＡＦ値のモニター"}},
        {10, yellow, {"AF VALUE.                  =============> ", "ＡＦ値                     =============> "}},
        any_key_line,
    });
}

// Both words are padded to eight characters, so GOOD fully covers an earlier NO GOOD on the same
// row.
void show_good_no_good(int column, int row, bool good) {
    print_at(column, row, good ? cyan : red, good ? "GOOD    " : "NO GOOD ");
}

Outcome ask_execute() {
    return outcome_of(ask_in_two_rows(execute_line.text, program().push_escape, wait_enter_or_esc));
}

Key ask_next_or_recheck() {
    return ask_in_two_rows({"1. MOVE TO NEXT STEP.", "1. 次のステップへ進む"},
                           {"2. RECHECK THE SAME STEP.", "2. 同じステップを再点検する"}, ask_choice_2);
}

Key ask_in_or_out_of_standard() {
    return ask_in_two_rows({"1. IN STANDARD ( RETURN TO MENU )", "1. 規格内 ( メニューへ戻る )"},
                           {"2. OUT OF STANDARD ( ADJUSTING )", "2. 規格外 ( 調整 )"}, ask_choice_2);
}

Key ask_af_in_standard() { return ask_in_standard(af_title); }

}  // namespace common

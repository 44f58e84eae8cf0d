/*
 * Draws the screens that tell the technician how to connect the camera and get it ready. They only
 * draw: confirm_tool_setup shows them in turn and waits for Enter or Esc after each. The
 * connection diagram is put together from a camera side that the caller supplies, a fixed cable
 * and the fixed boxes on the right, so their rows and columns have to fit each other.
 */
#include "core/setup_screens.h"

#include "core/console.h"
#include "core/screens.h"

namespace core {
namespace {

// Shared by both screens, so the title stays in place from one to the next.
constexpr Line starting_title{1, green, {"[ INSPECTION MODE IS STARTING ]", "[検査モ－ドに突入します。]"}};

// Rows 5 to 21, from column 55.
constexpr Text boxes[] = {
    as_is("+-----------------------+"),
    {"| COMMUNICATION BOX     |", "| 中継ボックス          |"},
    as_is("|                 T40539|"),
    as_is("|                       |"),
    as_is("+-----------------------+"),
    as_is("          ^              "),
    as_is("          |              "),
    as_is("          |              "),
    as_is("+-----------------------+"),
    {"| INTER FACE BOX FOR LS |", "| LSｶﾒﾗ用ｲﾝﾀｰﾌｪｰｽﾎﾞｯｸｽ  |"},
    {"| CAMERA.               |", "|                       |"},
    as_is("|                T40586 |"),
    as_is("|                       |"),
    {"| SWITCH POSITION       |", "| スイッチをＮＥＷにして|"},
    {"|                       |", "| 下さい。              |"},
    as_is("|                       |"),
    as_is("+-----------------------+"),
};

}  // namespace

// The camera side should have 16 lines. It starts at row 5 and the fixed cable takes over at row
// 21, so a shorter one leaves a gap and a longer one is drawn over.
void show_connection_diagram(Line instruction, std::initializer_list<std::string_view> camera_side,
                             Text switch_position) {
    show_screen({starting_title, instruction});
    show_picture(5, camera_side);
    // The cable comes down column 52 and turns right to column 65, below the box. It shares rows
    // 22 and 24 with the prompts, whose texts therefore have to end before column 52.
    show_picture(21, {
                         "                                                   |",
                         "                                                   |            ^",
                         "                                                   |            |",
                         "                                                   +------------+",
                     });
    // The 17 texts fill rows 5 to 21. Each is 25 columns wide, so the boxes reach from column 55
    // to 79 and leave the cable in column 52 alone.
    for (int row = 5; const Text& text : boxes) print_at(55, row++, white, text);
    // These lines come after the boxes because the switch position is written into one of them:
    // row 20 is the blank row just above the bottom border. Drawn earlier, it would be
    // overwritten. From column 64 it has 15 columns before the right border.
    show_lines({
        {22, cyan, {"PUSH ENTER KEY FOR INSPECTION MODE.", "ENTER KEY を押すと検査モ－ドに突入します。"}},
        escape_line(),
        {20, yellow, switch_position, 64},
    });
}

void show_tool_diagram() {
    constexpr Text set_tool{"SET COMMUNICATION TOOL(T40627).",
                            "裏蓋を開け、専用の通信工具(T40627)で、カメラとパソコンを接続して下さい。"};
    // Nine lines lead down to row 13, where the cable turns right, and seven more carry it down to
    // row 20.
    show_connection_diagram({2, white, set_tool},
                            {
                                "         +------+                                   ",
                                "         |      |                                   ",
                                "   +-----+------+-----+                             ",
                                "   |                  |                             ",
                                "   |      CAMERA      |                             ",
                                "   +---------+--------+                             ",
                                "             |                                      ",
                                "             | T40627                               ",
                                "             +-------------------------------------+",
                                "                                                   |",
                                "                                                   |",
                                "                                                   |",
                                "                                                   |",
                                "                                                   |",
                                "                                                   |",
                                "                                                   |",
                            },
                            switch_to_new);
}

// The nine blanks before the English texts of rows 12 and 14 match the length of "CAUTION: ", so
// these texts begin where that heading ends.
void show_caution_slide_cover() {
    show_screen({
        starting_title,
        {10, white, {"CAUTION: ", "注　　意　："}},
        {12,
         white,
         {"         OPEN SLIDE COVER OF CAMARA.",
          "            カメラのスライドカバーを開けてメインＳＷをＯＮさせること。"}},
        {14, white, {"         PUSH ENTER KEY IF READY.", "            準備ができたら ENTER KEY を押して下さい。"}},
        next_step_line(),
        escape_line(),
    });
}

}  // namespace core

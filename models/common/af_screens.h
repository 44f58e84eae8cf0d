// What the AF procedures have in common: the standards' form, the order of the charts, pictures and prompts.
#pragma once

#include "core/arithmetic.h"
#include "core/keys.h"
#include "core/outcome.h"
#include "core/text.h"

namespace common {

struct AfStandard {
    float distance;
    core::Range<int> steps;
};

// Runs go far to near and near to far in turn, so that the chart need not be carried back.
struct AfOrder {
    bool near_to_far = false;

    constexpr int distance_of(int run, int distances) const { return near_to_far ? distances - 1 - run : run; }
    constexpr void flip() { near_to_far = !near_to_far; }
};

constexpr core::Line af_title{1, core::green, {"AF ACCURACY INSPECTION AND ADJUSTMENT.", "ＡＦ精度点検、調整"}};

// A cleared screen with the title and the top of the chart picture, rows 2 to 8.
void show_camera_facing_chart(core::Line title);
// The picture's two edges from row 9 down to that row, for a distance that counts from the film.
void show_film_to_chart_edges(int last_row);
void show_distance_header();

void show_af_monitor();
void show_good_no_good(int column, int row, bool good);

// These three use rows 22 and 24, and clear them again.
core::Outcome ask_execute();
core::Key ask_next_or_recheck();
core::Key ask_in_or_out_of_standard();
inline core::Outcome ask_execute_alt() { return ask_execute(); }

core::Key ask_af_in_standard();

}  // namespace common

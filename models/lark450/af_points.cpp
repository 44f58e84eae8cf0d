/*
 * Fills the table of AF points from five measured counts. The counts go in at their charts' steps,
 * and the steps between are interpolated over the reciprocal of the distance. The finished table
 * is then searched for the steps at which bits 8 and 9 first reach 2 and 3.
 */
#include "models/lark450/af_points.h"

#include "platform/numbers.h"

namespace lark450 {
namespace {

// In millimetres, by AF step.
constexpr float af_step_distances[] = {
    0.0F,     0.0F,     10758.52F, 8077.52F, 6473.52F, 5403.52F, 4643.52F, 4073.52F, 3629.52F, 3274.52F, 2984.52F,
    2743.52F, 2538.52F, 2363.52F,  2211.52F, 2079.52F, 1961.52F, 1857.52F, 1764.52F, 1680.52F, 1605.52F, 1536.52F,
    1473.52F, 1415.52F, 1362.52F,  1313.52F, 1268.52F, 1226.52F, 1187.52F, 1150.52F, 1116.52F, 1084.52F, 1054.52F,
    1026.52F, 999.52F,  974.52F,   950.52F,  927.52F,  906.52F,  885.52F,  875.52F,  773.52F,
};

constexpr int chart_steps[] = {10, 16, 28, 40, 41};

// For the steps between one chart and the next.
constexpr struct {
    double c;
    // (c / distance - 1) * k is the share of the way to the next chart, about 0 at the near side
    // of the span's first step and about 1 at its last. At step 11 it is (2985 / 2743.52 - 1) *
    // 1.962 = 0.173, so counts of 400 and 500 give 417.
    double k;
} spans[] = {{2985.0, 1.962}, {1962.0, 1.49}, {1187.52, 2.806}};

std::int16_t first_step_with(const AfPoints& points, int high_bits, std::int16_t if_none) {
    for (std::int16_t step = first_point; step <= last_point; ++step)
        if ((points[step] & 0x300) == high_bits) return step;
    return if_none;
}

}  // namespace

AfPoints af_point_interpolate(const AfCounts& counts) {
    AfPoints points{};
    for (std::size_t chart = 0; chart < counts.size(); ++chart) points[chart_steps[chart]] = counts[chart];
    // Three spans are enough for five charts, since no step lies between 40 and 41.
    for (std::size_t chart = 0; chart < std::size(spans); ++chart) {
        const auto [c, k] = spans[chart];
        const int lower = counts[chart];
        const int upper = counts[chart + 1];
        // Every point lies between the two counts, so it fits.
        for (int step = chart_steps[chart] + 1; step < chart_steps[chart + 1]; ++step)
            points[step] =
                platform::truncated<std::int16_t>((c / af_step_distances[step] - 1) * k * (upper - lower) + lower)
                    .value();
    }
    return points;
}

AfsIndexes find_afs_indexes(const AfPoints& points) {
    // Entry 0 is a filler and afs[1] is fixed. If no point reaches 0x300, afs[3] is 42, one past
    // last_point.
    return {0, 2, first_step_with(points, 0x200, 0), first_step_with(points, 0x300, 42)};
}

}  // namespace lark450

/*
 * Reduces the sensor means at five distances to the constants for the camera. The centroids of
 * each element group give the slopes, and the slopes together with the means give the offsets.
 * af_constants then rounds or truncates everything to cell size. The steps before it do not check
 * for bad divisors: a result that is not finite travels on and is refused there.
 */
#include "models/lark300/af_reduction.h"

#include <limits>
#include <numeric>

#include "core/arithmetic.h"
#include "platform/numbers.h"

namespace lark300 {

using platform::truncated;

namespace {

// What an offset difference may be, since it has a single cell.
constexpr core::Range<int> one_byte{-128, 255};

// Elements 0 to 2, 3 to 7 and 8 to 10.
constexpr int group_of(int element) { return element <= 2 ? 0 : element <= 7 ? 1 : 2; }
// Set 0 is 3, 2 and 1 m; set 1 is 1, 0.8 and 0.6 m. Both include the 1 m distance, index 2.
constexpr std::array<int, 3> distances_of(int set) { return {2 * set, 2 * set + 1, 2 * set + 2}; }
// Proportional to the reciprocal of the distance: 2 m gives 8388608.
constexpr double x_at(int distance) { return 256.0 * 256.0 * 256.0 / af_distances[distance].metres; }

// The least-squares slope of x on y.
double fit_slope(int set, const std::array<double, af_distance_count>& y) {
    // With three equal centroids the divisor is zero, but rounding would leave a remainder of it.
    const auto [a, b, c] = distances_of(set);
    if (y[a] == y[b] && y[b] == y[c]) return std::numeric_limits<double>::quiet_NaN();

    double sum_x = 0, sum_y = 0, sum_xy = 0, sum_yy = 0;
    for (const int d : distances_of(set)) {
        sum_x += x_at(d);
        sum_y += y[d];
        sum_xy += x_at(d) * y[d];
        sum_yy += y[d] * y[d];
    }
    return (3 * sum_xy - sum_x * sum_y) / (3 * sum_yy - sum_y * sum_y);
}

}  // namespace

AfCentroids af_centroids(const AfCaptureSums& means) {
    AfCentroids centroids{};
    for (int d = 0; d < af_distance_count; ++d) {
        std::array<double, af_groups> moment{}, weight{};
        for (int e = 0; e < af_elements; ++e) {
            moment[group_of(e)] += means[d].sh[e] * means[d].sl[e];
            weight[group_of(e)] += means[d].sl[e];
        }
        // The mean of sh weighted by sl. Values 100, 200 and 300 with weights 1, 1 and 2 give 900
        // / 4 = 225.
        for (int g = 0; g < af_groups; ++g) centroids[g][d] = moment[g] / weight[g];
    }
    return centroids;
}

AfSlopes af_fit(const AfCentroids& centroids) {
    AfSlopes slopes{};
    for (int set = 0; set < af_sets; ++set)
        for (int g = 0; g < af_groups; ++g) slopes[set][g] = fit_slope(set, centroids[g]);
    return slopes;
}

AfOffsets af_offsets(const AfCaptureSums& means, const AfSlopes& slopes) {
    AfOffsets offsets{};
    for (int e = 0; e < af_elements; ++e) {
        for (int set = 0; set < af_sets; ++set) {
            double sum_sh = 0, sum_x = 0;
            for (const int d : distances_of(set)) sum_sh += means[d].sh[e], sum_x += x_at(d);
            // The mean of sh less the mean of x divided by the slope, both over the set's three
            // distances.
            offsets[set][e] = (sum_sh - sum_x / slopes[set][group_of(e)]) / 3.0;
        }
        // Must wait until both sets of this element are computed, as it turns the near offset into
        // a difference.
        offsets[1][e] -= offsets[0][e];
    }
    return offsets;
}

double af_mean_extra(const AfCaptureSums& means) {
    double sum = 0;
    for (const AfSensorValues& values : means) sum += values.extra;
    return sum / 5.0;
}

std::optional<std::int16_t> round_half_away(double value) {
    // 2.5 becomes 3 and -2.5 becomes -3.
    return truncated<std::int16_t>(value <= 0 ? value - 0.5 : value + 0.5);
}

std::optional<AfRanges> af_check_ranges(const AfOffsets& offsets) {
    constexpr struct {
        double shift;
        core::Range<int> limits;
    } rules[] = {{5632.0, {28, 37}}, {3584.0, {20, 29}}, {-1536.0, {0, 10}}};

    // A mean of 2560 gives ranges of 32, 24 and 4, all inside their limits.
    const double mean = std::accumulate(offsets[0].begin(), offsets[0].end(), 0.0) / 11.0;
    AfRanges ranges{};
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const auto range = round_half_away((mean + rules[i].shift) / 256.0);
        if (!range || !rules[i].limits.holds(*range)) return std::nullopt;
        ranges[i] = *range;
    }
    return ranges;
}

std::optional<AfConstants> af_constants(double extra, const AfSlopes& slopes, const AfOffsets& offsets) {
    bool regular = true;
    // Notes a failure and supplies a zero value, so the remaining steps can run. The flag decides
    // at the end.
    const auto take = [&regular]<class Value>(std::optional<Value> value) {
        regular = regular && value;
        return value.value_or(Value{});
    };
    AfConstants constants{};
    // Accepted as unsigned, then kept as the same 16 bits: 40000 is held as -25536.
    constants.extra = static_cast<std::int16_t>(take(truncated<std::uint16_t>(extra)));
    constants.ranges = take(af_check_ranges(offsets));
    for (int set = 0; set < af_sets; ++set) {
        for (int g = 0; g < af_groups; ++g)
            constants.slopes[set * af_groups + g] = take(truncated<std::int16_t>(slopes[set][g]));
        for (int e = 0; e < af_elements; ++e) constants.offsets[set][e] = take(round_half_away(offsets[set][e]));
    }
    for (const int difference : constants.offsets[1]) regular = regular && one_byte.holds(difference);
    return regular ? std::optional(constants) : std::nullopt;
}

}  // namespace lark300

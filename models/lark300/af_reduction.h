// The arithmetic of the Lark 300's AF adjustment: from the sensor's means at five distances to its EEPROM values.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace lark300 {

// In metres, from the lens. The film lies a little further back.
struct AfDistance {
    double metres;
    float nominal;
    float minimum;
    float maximum;
};
constexpr int af_distance_count = 5;
constexpr AfDistance af_distances[af_distance_count] = {
    {3.0, 3.0F, 2.88F, 3.165F},  {2.0, 2.0F, 1.946F, 2.072F}, {1.0, 1.0F, 0.986F, 1.018F},
    {0.8, 0.8F, 0.791F, 0.811F}, {0.6, 0.6F, 0.595F, 0.606F},
};
constexpr double film_offset = 0.02726;

// The elements form three groups, and one line is fitted to each for the far three distances and one for the near.
constexpr int af_elements = 11;
constexpr int af_groups = 3;
constexpr int af_sets = 2;

// At one distance: first the sums over the captures, then their means.
struct AfSensorValues {
    std::array<double, af_elements> sh;
    std::array<double, af_elements> sl;
    double extra;
};
using AfCaptureSums = std::array<AfSensorValues, af_distance_count>;

using AfCentroids = std::array<std::array<double, af_distance_count>, af_groups>;
using AfSlopes = std::array<std::array<double, af_groups>, af_sets>;
using AfOffsets = std::array<std::array<double, af_elements>, af_sets>;  // the near set as a difference from the far

// Where a divisor is zero the result is not finite.
AfCentroids af_centroids(const AfCaptureSums& means);
AfSlopes af_fit(const AfCentroids& centroids);
AfOffsets af_offsets(const AfCaptureSums& means, const AfSlopes& slopes);
double af_mean_extra(const AfCaptureSums& means);

std::optional<std::int16_t> round_half_away(double value);

using AfRanges = std::array<std::int16_t, 3>;
// Nothing if one of the three is outside its limits.
std::optional<AfRanges> af_check_ranges(const AfOffsets& offsets);

struct AfConstants {
    std::int16_t extra;
    std::array<std::int16_t, std::size_t{af_sets} * af_groups> slopes;
    std::array<std::array<std::int16_t, af_elements>, af_sets> offsets;
    AfRanges ranges;
};
// Nothing if the data are irregular: out of range, not finite, or too large for their cells.
std::optional<AfConstants> af_constants(double extra, const AfSlopes& slopes, const AfOffsets& offsets);

}  // namespace lark300

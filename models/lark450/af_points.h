// The arithmetic of the LARK450's AF adjustment: from the counts at five charts to the table of AF points.
#pragma once

#include <array>
#include <cstdint>

namespace lark450 {

// Far to near.
using AfCounts = std::array<std::int16_t, 5>;

// Indexed by AF step. Only the steps 10 to 41 have a point.
using AfPoints = std::array<std::int16_t, 42>;
constexpr int first_point = 10;
constexpr int last_point = 41;

// The camera stores only the points' low bytes, and afs[n] is the first step whose point has the high byte n.
using AfsIndexes = std::array<std::int16_t, 4>;

AfPoints af_point_interpolate(const AfCounts& counts);
AfsIndexes find_afs_indexes(const AfPoints& points);

}  // namespace lark450

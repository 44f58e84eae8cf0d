// The AF accuracy adjustment: three bytes, one to a zone, at each of three chart distances.
#pragma once

namespace dlcheck {

// Each gives a zone's new byte from the old one and the zone's result in eighths of a step. Zones count from 0.
// The middle distance shifts all results, to 92 there; the others then tilt them about it, to 180 and to 36.
int middle_correction(int zone, int old, int average);
int near_correction(int zone, int old, int average);
int far_correction(int zone, int old, int average);

// The average so far with one more of `count` results. It is rounded every time: three of 100 make 99.
int add_to_average(int average, int result, int count);

}  // namespace dlcheck

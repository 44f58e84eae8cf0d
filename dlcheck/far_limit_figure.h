// The figure that shows how camera and chart stand for the far-distance limit check.
#pragma once

namespace dlcheck {

void draw_far_limit_figure();

}  // namespace dlcheck

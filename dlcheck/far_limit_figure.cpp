#include "dlcheck/far_limit_figure.h"

#include "dlcheck/console.h"
#include "dlcheck/numbers.h"
#include "platform/screen.h"

namespace dlcheck {
namespace {

using namespace platform;

// The figure has a space of its own, from (0, 0) to this corner, which fills the viewport.
constexpr Point last_point{639, 399};
constexpr Rectangle viewport{{150, 52}, {450, 210}};

struct Stroke {
    Point from;
    Point to;
    Colour colour;
};

constexpr Stroke boxes[] = {
    {{0, 200}, {20, 260}, brown},   // camera body
    {{20, 220}, {25, 240}, brown},  // lens
    {{636, 150}, {639, 310}, red},  // chart
};

constexpr Stroke lines[] = {
    {{3, 340}, {636, 340}, grey},    // distance
    {{3, 340}, {33, 330}, grey},     // left arrow head, upper
    {{3, 340}, {33, 350}, grey},     // and lower
    {{3, 270}, {3, 350}, grey},      // left end mark
    {{636, 320}, {636, 350}, grey},  // right end mark
    {{636, 340}, {606, 330}, grey},  // right arrow head, upper
    {{636, 340}, {606, 350}, grey},  // and lower
};

constexpr Line labels[] = {
    {7, 51, grey, "Standard refrecter paper"}, {13, 36, grey, "6.5 m"}, {10, 13, grey, "Camera"}};

Point on_screen(Point point) {
    const auto scale = [](int value, int last, int first_pixel, int last_pixel) {
        return first_pixel + nearest_integer(static_cast<float>(value * (last_pixel - first_pixel)) / last);
    };
    return {scale(point.x, last_point.x, viewport.top_left.x, viewport.bottom_right.x),
            scale(point.y, last_point.y, viewport.top_left.y, viewport.bottom_right.y)};
}

}  // namespace

void draw_far_limit_figure() {
    PixelPlane& plane = screen().draw();
    for (const auto& [from, to, colour] : boxes) plane.box(on_screen(from), on_screen(to), {colour});
    for (const auto& [from, to, colour] : lines) plane.line(on_screen(from), on_screen(to), {colour});
    draw(labels);
}

}  // namespace dlcheck

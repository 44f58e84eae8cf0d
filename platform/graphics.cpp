/*
 * Draws shapes into a plane of one byte a pixel. Lines, boxes and circles place their dots through
 * stamp, bars call pixel directly, and so pixel is the single place that applies the viewport,
 * clips, and allocates the memory.
 */
#include "platform/graphics.h"

#include <algorithm>
#include <cstdlib>

namespace platform {

PixelPlane::PixelPlane(int width, int height)
    : width_(width), height_(height), viewport_{{0, 0}, {width - 1, height - 1}} {}

std::uint8_t PixelPlane::at(Point point) const { return blank() ? 0 : pixels_[point.y * width_ + point.x]; }

void PixelPlane::pixel(Point point, std::uint8_t colour) {
    const int x = point.x + viewport_.top_left.x;
    const int y = point.y + viewport_.top_left.y;
    // The point itself is tested too: with the viewport's left edge at 10, x = -3 lands on 7,
    // inside the plane but outside the viewport.
    if (point.x < 0 || x < 0 || x > viewport_.bottom_right.x || x >= width_) return;
    if (point.y < 0 || y < 0 || y > viewport_.bottom_right.y || y >= height_) return;
    // The first pixel drawn allocates a zeroed plane; after that the size is unchanged and this
    // does nothing.
    pixels_.resize(static_cast<std::size_t>(width_) * height_);
    pixels_[y * width_ + x] = colour & 0x0F;
}

void PixelPlane::stamp(Point point, Pen pen) {
    // Thickness 1 gives one dot; 2 and 3 both give a square of three by three.
    const int reach = pen.thickness / 2;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) pixel({point.x + dx, point.y + dy}, pen.colour);
}

void PixelPlane::line(Point from, Point to, Pen pen) {
    const int dx = std::abs(to.x - from.x);
    const int dy = std::abs(to.y - from.y);
    int error = dx - dy;
    for (int step = 0;; ++step) {
        // The pattern is read from its top bit: 0xFF00 draws eight steps and skips eight.
        if ((pen.pattern << step % 16) & 0x8000) stamp(from, pen);
        if (from == to) return;
        const int doubled = 2 * error;
        if (doubled > -dy) error -= dy, from.x += from.x < to.x ? 1 : -1;
        if (doubled < dx) error += dx, from.y += from.y < to.y ? 1 : -1;
    }
}

void PixelPlane::box(Point corner, Point opposite, Pen pen) {
    line(corner, {opposite.x, corner.y}, pen);
    line({opposite.x, corner.y}, opposite, pen);
    line(opposite, {corner.x, opposite.y}, pen);
    line({corner.x, opposite.y}, corner, pen);
}

void PixelPlane::bar(Point corner, Point opposite, const Brush& brush) {
    const auto [left, right] = std::minmax(corner.x, opposite.x);
    const auto [top, bottom] = std::minmax(corner.y, opposite.y);
    // The limits spare a huge bar needless steps; pixel drops the surplus row and column. The
    // pattern counts from the viewport's corner, so adjoining bars match, and its clear bits paint
    // background.
    for (int y = std::max(top, 0); y <= std::min(bottom, height_); ++y)
        for (int x = std::max(left, 0); x <= std::min(right, width_); ++x)
            pixel({x, y}, (brush.pattern[y % 8] << x % 8) & 0x80 ? brush.colour : 0);
}

// Works out one eighth and mirrors it. Radius 3 gives the arms (3,0), (3,1) and (2,2).
void PixelPlane::circle(Point centre, int radius, Pen pen) {
    int error = 1 - radius;
    for (int x = radius, y = 0; x >= y; ++y) {
        for (const Point arm : {Point{x, y}, Point{y, x}})
            for (const Point sign : {Point{1, 1}, Point{1, -1}, Point{-1, 1}, Point{-1, -1}})
                stamp({centre.x + sign.x * arm.x, centre.y + sign.y * arm.y}, pen);
        if (error >= 0) error -= 2 * --x;
        error += 2 * y + 3;
    }
}

}  // namespace platform

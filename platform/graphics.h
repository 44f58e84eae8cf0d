// The pixel plane of a graphics mode.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace platform {

struct Point {
    int x;
    int y;
    bool operator==(const Point&) const = default;
};

// Both corners are inside.
struct Rectangle {
    Point top_left;
    Point bottom_right;
};

struct Pen {
    std::uint8_t colour = 15;
    std::uint16_t pattern = 0xFFFF;  // one bit a pixel, repeated along the line
    int thickness = 1;
};

struct Brush {
    std::uint8_t colour = 15;
    std::array<std::uint8_t, 8> pattern{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
};

// Drawing counts from the viewport's corner and is clipped to it. Colour 0 is the background.
class PixelPlane {
public:
    PixelPlane(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool blank() const { return pixels_.empty(); }
    const Rectangle& viewport() const { return viewport_; }

    // The colour at a point counted from the plane's own corner.
    std::uint8_t at(Point point) const;

    void clear() { pixels_.clear(); }
    void set_viewport(Rectangle viewport) { viewport_ = viewport; }

    void pixel(Point point, std::uint8_t colour);
    void line(Point from, Point to, Pen pen);
    void box(Point corner, Point opposite, Pen pen);
    void bar(Point corner, Point opposite, const Brush& brush);
    void circle(Point centre, int radius, Pen pen);

private:
    void stamp(Point point, Pen pen);

    int width_;
    int height_;
    Rectangle viewport_;
    std::vector<std::uint8_t> pixels_;  // empty until something is drawn
};

}  // namespace platform

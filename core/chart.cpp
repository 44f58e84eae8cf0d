/*
 * Draws shapes and text given in world coordinates by turning them into pixels counted from the
 * viewport's corner. One static chart holds the world window, the scales, the pen and the brush
 * for all calls. The window comes first, then the view frame, because set_view_frame derives its
 * scales from the window. Setting a window again returns to the full-screen scales, so the frame
 * must then be set again too.
 */
#include "core/chart.h"

#include <algorithm>

#include "core/program.h"
#include "platform/numbers.h"
#include "platform/program.h"
#include "platform/screen.h"

namespace core {

using namespace platform;

namespace {

constexpr std::size_t longest_text = 139;

struct Chart {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    double scale_x = 0, scale_y = 0;  // world units per pixel
    Pen pen;
    Brush brush;
} chart;

int screen_height() { return settings.standard_display ? 480 : 400; }
int text_height() { return screen_height() / Screen::rows; }

// A world width of 1278 over 639 pixels gives a scale of 2. A window whose bounds are equal passes
// the range check and gives a scale of 0, which pixels handles.
void fit_scales(int width, int height) {
    chart.scale_x = (chart.x1 - chart.x0) / width;
    chart.scale_y = (chart.y1 - chart.y0) / height;
}

// Adding a half before the truncation rounds positive lengths to the nearest pixel: 5 units at
// scale 2 give 2.5 + 0.5 = 3. The clamp pins far-off points to the ends of the 16-bit range, so
// they keep their side of the chart instead of wrapping round.
std::int16_t pixels(double length, double scale) {
    if (scale == 0) return 0;
    return truncated<std::int16_t>(std::clamp(length / scale + 0.5, -32768.0, 32767.0)).value_or(0);
}

Point point_of(double x, double y) { return {world_to_screen(x, Axis::x), world_to_screen(y, Axis::y)}; }

Pen& pen_in(std::uint8_t colour) {
    chart.pen.colour = colour;
    return chart.pen;
}

// Text goes into the cells under the point, as far as the viewport reaches.
int draw_text(Point place, std::string_view utf8) {
    // The cut follows the encoding, so the limit counts characters of the code page and not UTF-8
    // bytes.
    const std::string text = encode(utf8, screen().code_page()).substr(0, longest_text);
    const auto [corner, far_corner] = screen().plane().viewport();
    const Point at{corner.x + place.x, corner.y + place.y};
    if (place.x >= 0 && place.y >= 0 && at.x <= far_corner.x && at.y <= far_corner.y) {
        constexpr int cell_width = 8;
        // Pixels become text cells counted from 1: x = 20 lies in column 20 / 8 + 1 = 3.
        screen().move_to(at.x / cell_width + 1, at.y * Screen::rows / screen_height() + 1);
        screen().set_colour(chart.pen.colour);
        // Keeps what fits up to the viewport's right edge. With the edge at 639 and the text at
        // 600 that is 79 - 75 + 1 = 5 characters.
        screen().write(text.substr(0, far_corner.x / cell_width - at.x / cell_width + 1));
    }
    // The length before clipping, returned even when the point lies outside the viewport and
    // nothing is drawn.
    return static_cast<int>(text.size());
}

}  // namespace

void init_graphics() {
    if (const auto failure = open_screen({.width = 640, .height = screen_height()}))
        throw ProgramExit{1, format("Graphics error ! %s \a\n", failure->c_str())};
    chart = {};
}

void check_world_range(double x_low, double x_high, double y_low, double y_high) {
    if (x_low > x_high) throw ProgramExit{1, format("Bad x %f %f \n", x_low, x_high)};
    if (y_low > y_high) throw ProgramExit{1, format("Bad y %f %f \n", y_low, y_high)};
}

void set_world_window(double x0, double y0, double x1, double y1) {
    check_world_range(x0, x1, y0, y1);
    chart.x0 = x0, chart.y0 = y0, chart.x1 = x1, chart.y1 = y1;
    compute_world_scale();
}

std::int16_t compute_world_scale() {
    const auto last_row = static_cast<std::int16_t>(screen_height() - 1);
    // These are the last pixel indices, not the pixel counts, so the window's far corner lands on
    // the last column and row.
    fit_scales(639, last_row);
    return last_row;
}

void set_view_frame(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom) {
    check_world_range(left, right, top, bottom);
    fit_scales(right - left, bottom - top);
    // The outline is drawn with the default pen. A line kind chosen earlier is lost here and must
    // be set after the frame.
    chart.pen = {};
    screen().draw().set_viewport({{left, top}, {right, bottom}});
    screen().draw().box({0, 0}, {right - left, bottom - top}, chart.pen);
}

std::int16_t world_to_screen(double value, Axis axis) {
    return axis == Axis::x ? pixels(value - chart.x0, chart.scale_x) : pixels(value - chart.y0, chart.scale_y);
}

void set_fill_style(FillPattern pattern, std::uint8_t colour) {
    // Indexed by FillPattern, so the rows must keep the order of its enumerators.
    constexpr std::array<std::uint8_t, 8> patterns[] = {
        {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
        {0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},
        {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}, {0xFF, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80},
        {0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
    };
    chart.brush = {colour, patterns[static_cast<std::size_t>(pattern)]};
}

// The pattern argument counts only for LineKind::user. The choice holds for later lines and
// circles, since pen_in changes nothing but the colour.
void set_line_kind(LineKind kind, bool thick, std::uint16_t pattern) {
    const std::uint16_t patterns[] = {0xFFFF, 0x8888, 0xFF18, 0xFF00, pattern};
    chart.pen.pattern = patterns[static_cast<std::size_t>(kind)];
    chart.pen.thickness = thick ? 3 : 1;
}

void draw_bar_world(double xa, double ya, double xb, double yb) {
    screen().draw().bar(point_of(xa, ya), point_of(xb, yb), chart.brush);
}

// Text has no colour of its own here: it takes the pen's, which the last line or circle may have
// changed.
void draw_text_world(double x, double y, std::string_view text) { draw_text(point_of(x, y), text); }

void draw_line_world(double xa, double ya, double xb, double yb, std::uint8_t colour) {
    screen().draw().line(point_of(xa, ya), point_of(xb, yb), pen_in(colour));
}

// The radius is scaled by the x axis alone, so it matches the y axis only where both scales are
// equal.
void draw_circle_world(double x, double y, double radius, std::uint8_t colour) {
    screen().draw().circle(point_of(x, y), pixels(radius, chart.scale_x), pen_in(colour));
}

void draw_pixel_world(double x, double y, std::uint8_t colour) { screen().draw().pixel(point_of(x, y), colour); }

int graph_printf(Point& place, const char* pattern, ...) {
    std::va_list values;
    va_start(values, pattern);
    const int length = draw_text(place, format_list(pattern, values));
    va_end(values);
    // The place moves on even if the text fell outside the viewport, so the following lines keep
    // their positions.
    place.y += text_height() + 2;
    return length;
}

int graph_printf_world(std::int16_t x, std::int16_t y, const char* pattern, ...) {
    std::va_list values;
    va_start(values, pattern);
    const int length = draw_text(point_of(x, y), format_list(pattern, values));
    va_end(values);
    return length;
}

}  // namespace core

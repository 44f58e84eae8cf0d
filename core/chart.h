// The graphics start-up, and charts in world coordinates. Larger y values lie lower on the screen.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/graphics.h"

namespace core {

// Ends the program with exit code 1 if the graphics mode cannot be opened.
void init_graphics();

enum class Axis { x, y };
enum class LineKind { solid, dotted, centre, dashed, user };
enum class FillPattern { empty, solid, lines, slashes, backslashes, hatch, dots };

// Ends the program with exit code 1 if a low value exceeds its high value.
void check_world_range(double x_low, double x_high, double y_low, double y_high);
void set_world_window(double x0, double y0, double x1, double y1);
// Maps the world window onto the whole screen, and returns the screen's last row of pixels.
std::int16_t compute_world_scale();
// Maps the world window onto that rectangle of pixels, clips to it and draws its outline.
void set_view_frame(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom);
// 0 before there is a world window.
std::int16_t world_to_screen(double value, Axis axis);

void set_fill_style(FillPattern pattern, std::uint8_t colour);
void set_line_kind(LineKind kind, bool thick, std::uint16_t pattern);

void draw_bar_world(double xa, double ya, double xb, double yb);
void draw_text_world(double x, double y, std::string_view text);
void draw_line_world(double xa, double ya, double xb, double yb, std::uint8_t colour);
void draw_circle_world(double x, double y, double radius, std::uint8_t colour);
void draw_pixel_world(double x, double y, std::uint8_t colour);

// Both return the number of characters drawn, 139 at most. The first moves `place` on to the next line.
[[gnu::format(printf, 2, 3)]] int graph_printf(platform::Point& place, const char* pattern, ...);
[[gnu::format(printf, 3, 4)]] int graph_printf_world(std::int16_t x, std::int16_t y, const char* pattern, ...);

}  // namespace core

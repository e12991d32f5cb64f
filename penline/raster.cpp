#include "penline/penline.hpp"

#include <cstdlib>

namespace penline {
namespace {

/// Plots `major` + 1 pixels from `pixel`, with `minor` diagonal steps spread among straight ones.
void plotSteps(ScreenPoint pixel, ScreenPoint straight, ScreenPoint diagonal, std::int32_t major,
               std::int32_t minor, Color color) {
    DrawPixel(pixel.x, pixel.y, color);
    std::int32_t error = 2 * minor - major;
    for (std::int32_t left = major; left > 0; --left) {
        // A tie steps at once, so a segment and its reverse may differ. That is meant.
        if (error >= 0) {
            pixel = {pixel.x + diagonal.x, pixel.y + diagonal.y};
            error += 2 * (minor - major);
        } else {
            pixel = {pixel.x + straight.x, pixel.y + straight.y};
            error += 2 * minor;
        }
        DrawPixel(pixel.x, pixel.y, color);
    }
}

} // namespace

void DrawLineBresenham(WindowRecord window, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                       std::int32_t y1, Color color) {
    if ((x0 > window.width && x1 > window.width) || (y0 > window.height && y1 > window.height)) {
        return;
    }
    const std::int32_t dx = std::abs(x1 - x0);
    const std::int32_t dy = std::abs(y1 - y0);
    const ScreenPoint diagonal{x1 < x0 ? -1 : 1, y1 < y0 ? -1 : 1};
    if (dx > dy) {
        plotSteps({x0, y0}, {diagonal.x, 0}, diagonal, dx, dy, color);
    } else {
        plotSteps({x0, y0}, {0, diagonal.y}, diagonal, dy, dx, color);
    }
}

void drawGlyph(WindowRecord window, StrokeGlyph glyph, std::int32_t x, std::int32_t y,
               DrawStyle style) {
    const auto points = glyph.points.view();
    for (std::int32_t i = 0; i < glyph.pointCount; i += 2) {
        const GridPoint from = at(points, i);
        const GridPoint to = at(points, i + 1);
        DrawLineBresenham(window, x + from.x * style.scaleX, y + from.y * style.scaleY,
                          x + to.x * style.scaleX, y + to.y * style.scaleY, style.color);
    }
}

} // namespace penline

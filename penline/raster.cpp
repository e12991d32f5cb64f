/*
 * Draws glyphs as lines one pixel wide, using integers only. `drawGlyph` scales the ends of each
 * segment and places them in the window, `DrawLineBresenham` picks the longer axis, and `walk`
 * plots one pixel for each step along it.
 */
#include "penline/penline.hpp"

#include <cstdlib>

namespace penline {
namespace {

/// Walks the major axis from `major` to `majorEnd`, and lets the minor axis keep pace.
void walk(std::int32_t major, std::int32_t minor, std::int32_t majorEnd, std::int32_t minorEnd,
          const auto& plot) {
    const std::int32_t run = std::abs(majorEnd - major);
    const std::int32_t rise = std::abs(minorEnd - minor);
    const std::int32_t majorStep = majorEnd < major ? -1 : 1;
    const std::int32_t minorStep = minorEnd < minor ? -1 : 1;
    plot(major, minor);
    // The sign of `error` tells whether the minor axis is due to step. For a run of 5 and a rise
    // of 2 it starts at -1, and the minor offsets are 0, 0, 1, 1, 2, 2. With a run of 0 only the
    // first pixel is plotted.
    for (std::int32_t error = 2 * rise - run; major != majorEnd; error += 2 * rise) {
        major += majorStep;
        // A tie steps at once, so a segment and its reverse may differ. That is meant.
        if (error >= 0) {
            minor += minorStep;
            error -= 2 * run;
        }
        plot(major, minor);
    }
}

} // namespace

void DrawLineBresenham(WindowRecord window, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                       std::int32_t y1, Color color) {
    if ((x0 > window.width && x1 > window.width) || (y0 > window.height && y1 > window.height)) {
        return;
    }
    // Walking the longer axis leaves no gaps. Otherwise x and y swap roles, and the lambda swaps
    // them back.
    if (std::abs(x1 - x0) > std::abs(y1 - y0)) {
        walk(x0, y0, x1, y1, [=](std::int32_t x, std::int32_t y) { DrawPixel(x, y, color); });
    } else {
        walk(y0, x0, y1, x1, [=](std::int32_t y, std::int32_t x) { DrawPixel(x, y, color); });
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

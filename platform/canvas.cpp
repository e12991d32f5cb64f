#include "platform/canvas.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {
namespace {

/// Calls `visit(along, across)` for each pixel of a line with `along` from 0 to `extent` - 1. It
/// walks the canvas, not the line, so that a line of any length costs the same.
void walkLine(int extent, double startAlong, double startAcross, double along, double across,
              const auto& visit) {
    for (int position = 0; position < extent; ++position) {
        const double done = (position - startAlong) / along;
        if (done >= 0 && done < 1) {
            visit(position, static_cast<int>(std::lround(startAcross + done * across)));
        }
    }
}

/// The columns from `left` and the rows from `top`, up to but without `right` and `bottom`.
void fill(Canvas& canvas, std::int64_t left, std::int64_t top, std::int64_t right,
          std::int64_t bottom, Color color) {
    const auto clip = [](std::int64_t value, int limit) {
        return static_cast<int>(std::clamp<std::int64_t>(value, 0, limit));
    };
    for (int y = clip(top, canvas.height); y < clip(bottom, canvas.height); ++y) {
        for (int x = clip(left, canvas.width); x < clip(right, canvas.width); ++x) {
            plot(canvas, x, y, color);
        }
    }
}

} // namespace

Canvas makeCanvas(int width, int height) {
    const int size = width * height;
    return {width, height, std::vector(static_cast<std::size_t>(size), BLACK)};
}

void clear(Canvas& canvas, Color color) {
    std::ranges::fill(canvas.pixels, color);
}

void drawLine(Canvas& canvas, int startX, int startY, int endX, int endY, Color color) {
    const double dx = static_cast<double>(endX) - startX;
    const double dy = static_cast<double>(endY) - startY;
    if (std::abs(dx) > std::abs(dy)) {
        walkLine(canvas.width, startX, startY, dx, dy,
                 [&](int x, int y) { plot(canvas, x, y, color); });
    } else if (startY != endY) {
        walkLine(canvas.height, startY, startX, dy, dx,
                 [&](int y, int x) { plot(canvas, x, y, color); });
    }
}

void drawBorder(Canvas& canvas, int x, int y, int width, int height, Color color) {
    if (width < 1 || height < 1) {
        return;
    }
    const std::int64_t left = x;
    const std::int64_t top = y;
    const std::int64_t right = left + width;
    const std::int64_t bottom = top + height;
    fill(canvas, left, top, right, top + 1, color);
    fill(canvas, left, bottom - 1, right, bottom, color);
    fill(canvas, left, top, left + 1, bottom, color);
    fill(canvas, right - 1, top, right, bottom, color);
}

} // namespace platform

#pragma once

#include <raylib.h>

#include <vector>

namespace platform {

/// A frame in memory, row by row from the top. Colours are taken as opaque, and whatever is drawn
/// outside it is dropped.
struct Canvas {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
};

Canvas makeCanvas(int width, int height);

void clear(Canvas& canvas, Color color);

inline void plot(Canvas& canvas, int x, int y, Color color) {
    if (x >= 0 && x < canvas.width && y >= 0 && y < canvas.height) {
        const int index = y * canvas.width + x;
        canvas.pixels[static_cast<std::size_t>(index)] = color;
    }
}

/// The end point is left out.
void drawLine(Canvas& canvas, int startX, int startY, int endX, int endY, Color color);

/// The outermost pixels of a rectangle.
void drawBorder(Canvas& canvas, int x, int y, int width, int height, Color color);

} // namespace platform

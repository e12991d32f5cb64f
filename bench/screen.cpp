#include "bench/screen.hpp"

#include "platform/canvas.hpp"
#include "viewer/window.hpp"

namespace {

platform::Canvas canvas =
    platform::makeCanvas(viewer::requestedWindow.width, viewer::requestedWindow.height);
std::vector<bench::Point>* collected = nullptr;

} // namespace

std::vector<bench::Point> bench::pointsOf(const std::function<void()>& draw) {
    std::vector<Point> points;
    collected = &points;
    draw();
    collected = nullptr;
    return points;
}

void DrawPixel(int x, int y, Color color) {
    if (collected != nullptr) [[unlikely]] {
        collected->push_back({x, y, color});
    } else {
        platform::plot(canvas, x, y, color);
    }
}

// The rules and the box are no work of the engine's, and the floor has none, so they are left out.
void DrawLine(int /*startX*/, int /*startY*/, int /*endX*/, int /*endY*/, Color /*color*/) {}
void DrawRectangleLines(int /*x*/, int /*y*/, int /*width*/, int /*height*/, Color /*color*/) {}

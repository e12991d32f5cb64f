// The SDL2 layer's canvas without its window. It has a source file of its own so that `DrawPixel`
// costs a call everywhere, as it does in the viewer.
#pragma once

#include <raylib.h>

#include <functional>
#include <vector>

namespace bench {

struct Point {
    int x = 0;
    int y = 0;
    Color color{};
};

/// The arguments of every `DrawPixel` call that `draw` makes, in order.
std::vector<Point> pointsOf(const std::function<void()>& draw);

} // namespace bench

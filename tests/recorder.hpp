// Stands in for raylib: notes every call, and answers with the input that a test has laid out.
#pragma once

#include <raylib.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace recorder {

struct Pixel {
    int x = 0;
    int y = 0;

    friend auto operator<=>(Pixel, Pixel) = default;
    friend std::ostream& operator<<(std::ostream& out, Pixel pixel) {
        return out << '(' << pixel.x << ", " << pixel.y << ')';
    }
};

using Pixels = std::vector<Pixel>;

/// What one frame finds when it asks.
struct Input {
    std::set<int> keys{};
    float wheel = 0;
    bool leftButton = false;
    Vector2 pointerDelta{};
    bool resized = false;
    Pixel screenSize{1920, 1080};
};

struct Recording {
    bool hasDisplay = true;
    std::vector<Input> frames; ///< The window asks to be closed after the last.
    std::size_t framesDrawn = 0;

    /// Each with its arguments. A run of `DrawPixel` calls in one colour is one entry.
    std::vector<std::string> calls;
    Pixels pixels;

    /// What `DrawPixel`, `DrawLine` and `DrawRectangleLines` lit, in order.
    std::vector<std::pair<Pixel, Color>> paint;
};

/// Starts a new recording, which is good until the next is started.
Recording& start(std::vector<Input> frames = {});

} // namespace recorder

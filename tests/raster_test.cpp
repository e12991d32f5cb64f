/*
 * Draws lines and glyphs on the recorder and compares the exact pixels in their order. Each call
 * of `line` starts a new recording, so no pixel carries over from one case to the next. The
 * expected lines come from a rounding formula, and the other cases are written out by hand.
 */
#include "penline/penline.hpp"
#include "tests/recorder.hpp"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using namespace penline;
using recorder::Pixel;
using recorder::Pixels;

constexpr WindowRecord window{"", 1920, 1080};

Pixels line(Pixel from, Pixel to) {
    const recorder::Recording& recording = recorder::start();
    DrawLineBresenham(window, from.x, from.y, to.x, to.y, WHITE);
    return recording.pixels;
}

// The count is given apart from the points, so a test can claim more or fewer than the list holds.
StrokeGlyph glyphOf(std::int32_t pointCount, std::vector<GridPoint> points) {
    return {.pointCount = pointCount, .points = SharedList(std::move(points))};
}

TEST(Line, RoundsToTheNearestPixelWithHalvesAwayFromTheStart) {
    constexpr int reach = 12;
    constexpr Pixel from{5, -3};
    for (int dx = -reach; dx <= reach; ++dx) {
        for (int dy = -reach; dy <= reach; ++dy) {
            const int steps = std::max(std::abs(dx), std::abs(dy));
            const auto share = [&](int step, int extent) {
                // Division truncates toward zero, so half a unit with the sign of `extent` is
                // added first. With 2 steps, step 1 of extent 1 gives (2 + 2) / 4 = 1, and of
                // extent -1 gives -1.
                return (2 * step * extent + (extent < 0 ? -steps : steps)) / (2 * steps);
            };
            Pixels expected{from};
            for (int step = 1; step <= steps; ++step) {
                expected.push_back({from.x + share(step, dx), from.y + share(step, dy)});
            }
            ASSERT_EQ(line(from, {from.x + dx, from.y + dy}), expected) << "by " << Pixel{dx, dy};
        }
    }
}

TEST(Line, IsSkippedOnlyWhollyBeyondTheRightOrBottomEdge) {
    struct Case {
        Pixel from;
        Pixel to;
        std::size_t pixels;
    };
    // Both ends must lie past the same edge for a line to be skipped, and 1920 and 1080 themselves
    // are not past it. From x 1921 to 5 all 1917 pixels are drawn.
    for (const Case& c : {Case{{1921, 0}, {1925, 10}, 0},
                          {{5, 1081}, {9, 1090}, 0},
                          {{1920, 0}, {1925, 2}, 6},
                          {{5, 1080}, {7, 1083}, 4},
                          {{1921, 1081}, {5, 5}, 1917},
                          {{1921, 5}, {5, 1081}, 1917},
                          {{-4, 5}, {-2, 5}, 3},
                          {{0, -3}, {2, -3}, 3}}) {
        EXPECT_EQ(line(c.from, c.to).size(), c.pixels) << c.from << " to " << c.to;
        EXPECT_EQ(line(c.to, c.from).size(), c.pixels) << c.to << " to " << c.from;
    }
}

TEST(Glyph, DrawsItsScaledSegmentsOnceAndInOrderUpToThePointCount) {
    const recorder::Recording& recording = recorder::start();
    drawGlyph(window, glyphOf(4, {{0, 0}, {2, 1}, {-2, 1}, {-2, 1}, {8, 8}, {9, 9}}), 10, 20,
              {.scaleX = 2, .scaleY = 3, .thickness = 4, .color = {1, 2, 3, 4}});
    // Points are taken in pairs: (0, 0) to (2, 1) becomes (10, 20) to (14, 23), and the second
    // pair is the single pixel (6, 23). Nothing joins the pairs, and the thickness adds no copies.
    EXPECT_EQ(recording.pixels,
              (Pixels{{10, 20}, {11, 21}, {12, 22}, {13, 22}, {14, 23}, {6, 23}}));
    EXPECT_THAT(recording.calls, testing::ElementsAre("DrawPixel 1,2,3,4"));
}

TEST(GlyphDeathTest, StopsAtAMissingPoint) {
    EXPECT_DEATH(drawGlyph(window, glyphOf(3, {{}, {}, {}}), 0, 0, {}),
                 "raster.cpp.* Index 3 .*<3");
    EXPECT_DEATH(drawGlyph(window, glyphOf(4, {{}, {}}), 0, 0, {}), "raster.cpp.* Index 2 .*<2");
}

} // namespace

/*
 * Checks the pixel canvas and the input store on plain values, with no window open. The drawing
 * tests run one action on a fresh canvas and compare the whole picture, so a stray pixel fails as
 * surely as a missing one. The input tests pass hand-built SDL events to `record` and read back
 * what it kept.
 */
#include "platform/canvas.hpp"
#include "platform/input.hpp"

#include <gmock/gmock.h>

#include <climits>

namespace {

using namespace platform;

/// A canvas of 5 by 4 after `draw`, row by row, with '#' for a lit pixel.
std::string picture(const auto& draw) {
    Canvas canvas = makeCanvas(5, 4);
    draw(canvas);
    std::string rows;
    for (const Color pixel : canvas.pixels) {
        // A space is due at lengths 5, 11 and 17, after each full row but the last.
        rows += rows.size() % 6 == 5 ? " " : "";
        rows += pixel.g == 0 ? '.' : '#';
    }
    return rows;
}

struct Case {
    int a, b, c, d;
    const char* rows;
};

TEST(Canvas, DropsPixelsOutsideIt) {
    const auto draw = [](Canvas& canvas) {
        for (const int outside : {INT_MIN, -1, 5, INT_MAX}) {
            // An x of 5 in row 1 would be index 10, the first pixel of row 2, so x needs a bound
            // of its own.
            plot(canvas, outside, 1, GREEN);
            plot(canvas, 1, outside, GREEN);
        }
        plot(canvas, 0, 4, GREEN);
        plot(canvas, 4, 3, GREEN);
    };
    EXPECT_EQ(picture(draw), "..... ..... ..... ....#");
}

TEST(Canvas, DrawsLinesOfAnyLengthWithoutTheirEnd) {
    for (const Case& line : {Case{1, 1, 4, 1, "..... .###. ..... ....."},
                             {4, 3, 1, 0, "..... ..#.. ...#. ....#"},
                             {2, 2, 2, 2, "..... ..... ..... ....."},
                             {INT_MIN, 2, INT_MAX, 2, "..... ..... ##### ....."},
                             {0, INT_MAX, 5, INT_MAX, "..... ..... ..... ....."}}) {
        EXPECT_EQ(picture([&](Canvas& on) { drawLine(on, line.a, line.b, line.c, line.d, GREEN); }),
                  line.rows);
    }
}

TEST(Canvas, DrawsBordersOfAnySizeInsideTheirRectangle) {
    // The numbers are x, y, width and height. The last box has its right and bottom sides off the
    // canvas, and 3 + `INT_MAX` does not fit an int.
    for (const Case& box : {Case{1, 0, 4, 3, ".#### .#..# .#### ....."},
                            {1, 1, 0, 2, "..... ..... ..... ....."},
                            {3, 2, INT_MAX, INT_MAX, "..... ..... ...## ...#."}}) {
        EXPECT_EQ(picture([&](Canvas& on) { drawBorder(on, box.a, box.b, box.c, box.d, GREEN); }),
                  box.rows);
    }
}

SDL_Event keyEvent(Uint32 type, SDL_Scancode place, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.repeat = repeat;
    event.key.keysym.scancode = place;
    return event;
}

SDL_Event wheelEvent(float x, float y) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.preciseX = x;
    event.wheel.preciseY = y;
    return event;
}

TEST(Input, CountsAShortPressButNotAHeldKeyOrTheKeypad) {
    Input input;
    record(input, keyEvent(SDL_KEYDOWN, SDL_SCANCODE_LEFT));
    record(input, keyEvent(SDL_KEYUP, SDL_SCANCODE_LEFT));
    record(input, keyEvent(SDL_KEYDOWN, SDL_SCANCODE_UP, 1));
    record(input, keyEvent(SDL_KEYDOWN, SDL_SCANCODE_KP_MINUS));
    // The release does not take the press back.
    EXPECT_THAT(input.pressedKeys, testing::ElementsAre(KEY_LEFT));
}

TEST(Input, AddsUpTheWheelAndTakesTheAxisThatMovedMore) {
    Input input;
    record(input, wheelEvent(0, 1));
    record(input, wheelEvent(1.25F, 0.25F));
    EXPECT_EQ(wheelMove(input), 1.25F);
    record(input, wheelEvent(0.25F, 0));
    // The sums are now 1.5 sideways and 1.25 upright, and the sideways one comes back negated. The
    // read before, at a tie, gave the upright sum and cleared nothing.
    EXPECT_EQ(wheelMove(input), -1.5F);
}

} // namespace

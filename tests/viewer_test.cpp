/*
 * Runs the viewer on the recorder, first through its whole `main` and then one step at a time on a
 * `State`. The tests of keys, mouse and resizing lay out a frame of input, call the step and look
 * at the state that it leaves. The screen tests draw the same picture twice, once from a list of
 * expected places and once through `drawScreen`, and compare the recordings. Each `start` wipes
 * the last recording, so input has to be laid out just before the step that reads it, and a
 * recording that is still needed has to be copied.
 */
#include "tests/recorder.hpp"
#include "viewer/drawing.hpp"
#include "viewer/input.hpp"

#include <gmock/gmock.h>

/// The viewer's own `main`, compiled under another name.
int viewerMain();

namespace {

using recorder::Input;
using testing::ElementsAreArray;
using testing::FieldsAre;

TEST(Program, StartsDrawsAndShutsDownInOrder) {
    // One frame makes the loop run once. The wheel adds 16 to the scroll offset and the drag 4, so
    // the rules are drawn 20 lower than at the start, at 56 and 581. The new width of 2000 is used
    // in the same frame, which puts the box at 2000 - 66 = 1934.
    const recorder::Recording& recording = recorder::start({{.wheel = 1,
                                                             .leftButton = true,
                                                             .pointerDelta = {0, 4},
                                                             .resized = true,
                                                             .screenSize = {2000, 900}}});
    EXPECT_EQ(viewerMain(), 0);
    // Input is read before drawing starts. A run of pixels in one colour is one entry, so the
    // white ones are the sample text and the glyph sheet, and the first green one holds all four
    // labels at the top.
    EXPECT_THAT(recording.calls, ElementsAreArray({
                                     "SetConfigFlags 8260",
                                     "InitWindow 1920 1080 line-segment fonts demo",
                                     "IsWindowReady",
                                     "ToggleFullscreen",
                                     "SetTargetFPS 30",
                                     "WindowShouldClose",
                                     "IsWindowResized",
                                     "GetScreenWidth",
                                     "GetScreenHeight",
                                     "IsKeyPressed 263",
                                     "IsKeyPressed 262",
                                     "IsKeyPressed 45",
                                     "IsKeyPressed 61",
                                     "IsKeyPressed 91",
                                     "IsKeyPressed 93",
                                     "IsKeyPressed 264",
                                     "IsKeyPressed 265",
                                     "GetMouseWheelMove",
                                     "IsMouseButtonDown 0",
                                     "GetMouseDelta",
                                     "BeginDrawing",
                                     "ClearBackground 0,0,0,255",
                                     "DrawPixel 255,255,255,255",
                                     "DrawLine 0 581 2000 581 0,228,48,255",
                                     "DrawPixel 255,255,255,255",
                                     "DrawPixel 0,228,48,255",
                                     "DrawLine 0 56 2000 56 0,228,48,255",
                                     "DrawPixel 0,228,48,255",
                                     "DrawRectangleLines 1934 56 52 26 0,228,48,255",
                                     "EndDrawing",
                                     "WindowShouldClose",
                                     "CloseWindow",
                                 }));
}

TEST(Program, FailsWithoutAWindowAndDoesNotTouchIt) {
    recorder::Recording& recording = recorder::start({{}});
    // This has to follow `start`, which sets it back to true.
    recording.hasDisplay = false;
    testing::internal::CaptureStderr();
    EXPECT_EQ(viewerMain(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "penline-viewer: cannot open a window\n");
    // Nothing is called after the failed check, not even `CloseWindow`.
    EXPECT_EQ(recording.calls.back(), "IsWindowReady");
}

TEST(State, StartsWithTenFontsThatKnowTheirPlaces) {
    const viewer::State state = viewer::startState();
    std::string fonts;
    for (const penline::StrokeFont& font : state.fonts) {
        fonts += std::to_string(font.listPosition) + std::string(font.name) + ' ';
    }
    // The order matters to the arrow keys, which step through this list.
    EXPECT_EQ(fonts, "0bold 1euro 2goth 3lcom 4litt 5sans 6scri 7simp 8trip 9tscr ");
    EXPECT_EQ(state.headerFont.name, "litt");
    EXPECT_EQ(state.selectedFont.name, "euro");
}

TEST(Keys, ActInOrderAndWithinTheirBounds) {
    struct Case {
        // Each set holds the keys pressed in one frame.
        std::vector<std::set<int>> frames;
        penline::Text font;
        std::int32_t scaleX;
        std::int32_t scaleY;
        std::int32_t thickness;
        std::int32_t scrollOffset;
    };
    // Left steps up the list, from euro at 1 to goth at 2, and right steps down, from bold at 0
    // round to tscr at 9. A change of font, minus and equal set the scroll offset to 0, while
    // brackets and up or down leave it at 50. Scales and thickness stop at 1. Two keys in one
    // frame act in a fixed order: at scale 1, minus does nothing and then equal gives 2, where the
    // other order would end at 1.
    const std::vector<Case> cases{
        {{{}}, "euro", 3, 3, 1, 50},
        {{{KEY_LEFT}}, "goth", 3, 3, 1, 0},
        {{{KEY_RIGHT}, {KEY_RIGHT}}, "tscr", 3, 3, 1, 0},
        {{{KEY_RIGHT}, {KEY_RIGHT}, {KEY_LEFT}}, "bold", 3, 3, 1, 0},
        {{{KEY_LEFT, KEY_RIGHT}}, "euro", 3, 3, 1, 0},
        {{{KEY_EQUAL}}, "euro", 4, 4, 1, 0},
        {{{KEY_MINUS}, {KEY_MINUS}, {KEY_MINUS}}, "euro", 1, 1, 1, 0},
        {{{KEY_MINUS}, {KEY_MINUS}, {KEY_MINUS, KEY_EQUAL}}, "euro", 2, 2, 1, 0},
        {{{KEY_MINUS, KEY_LEFT_BRACKET}, {KEY_MINUS}}, "euro", 1, 1, 1, 0},
        {{{KEY_LEFT_BRACKET}, {KEY_LEFT_BRACKET}, {KEY_LEFT_BRACKET}}, "euro", 1, 3, 1, 50},
        {{{KEY_RIGHT_BRACKET}}, "euro", 4, 3, 1, 50},
        {{{KEY_UP}, {KEY_UP}, {KEY_DOWN}}, "euro", 3, 3, 2, 50},
        {{{KEY_DOWN, KEY_UP}}, "euro", 3, 3, 2, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.frames));
        viewer::State state = viewer::startState();
        // A start other than 0 lets a reset be told from an offset left alone.
        state.scrollOffset = 50;
        for (const std::set<int>& keys : c.frames) {
            // `applyKeys` does not end a frame, so each set of keys needs a recording of its own.
            recorder::start({{.keys = keys}});
            viewer::applyKeys(state);
        }
        EXPECT_EQ(state.selectedFont.name, c.font);
        EXPECT_THAT(state.style, FieldsAre(c.scaleX, c.scaleY, c.thickness, testing::_));
        EXPECT_EQ(state.scrollOffset, c.scrollOffset);
    }
}

TEST(Mouse, ScrollsByWholePixelsTruncatedTowardZero) {
    // A wheel notch is 16 pixels, so -0.09 gives -1.44 and moves by -1. Only the upright part of a
    // drag counts, and only with the button down. In the last case wheel and drag give 0.8 each
    // and are cut to 0 apart, where their sum of 1.6 would move by 1.
    const std::vector<std::pair<Input, std::int32_t>> cases{
        {{.wheel = 1}, 16},
        {{.wheel = 0.05F}, 0},
        {{.wheel = -0.09F}, -1},
        {{.leftButton = true, .pointerDelta = {40, 2.7F}}, 2},
        {{.leftButton = true, .pointerDelta = {0, -0.6F}}, 0},
        {{.leftButton = false, .pointerDelta = {0, 9}}, 0},
        {{.wheel = 0.05F, .leftButton = true, .pointerDelta = {0, 0.8F}}, 0},
    };
    for (const auto& [input, pixels] : cases) {
        viewer::State state;
        // The movement is cut before it is added: 50 - 0.6 cut afterwards would be 49, but the
        // offset has to stay at 50.
        state.scrollOffset = 50;
        recorder::start({input});
        viewer::applyWheel(state);
        viewer::applyDrag(state);
        EXPECT_EQ(state.scrollOffset, 50 + pixels)
            << "wheel " << input.wheel << ", pointer " << input.pointerDelta.y;
    }
}

TEST(Resize, IsFollowedOnlyWhenReported) {
    viewer::State state = viewer::startState();
    // The recorder offers the new size here too, so following it without asking for the report
    // would fail.
    recorder::start({{.resized = false, .screenSize = {800, 600}}});
    viewer::followResize(state);
    EXPECT_THAT(state.window, FieldsAre(testing::_, 1920, 1080));
    recorder::start({{.resized = true, .screenSize = {800, 600}}});
    viewer::followResize(state);
    EXPECT_THAT(state.window, FieldsAre(testing::_, 800, 600));
}

/// A state, and where the things that move should then be.
struct Layout {
    const char* what;
    penline::Text font;
    penline::DrawStyle style;
    std::int32_t width;
    std::int32_t scrollOffset;
    // This rule follows the scroll offset down from 36 but not up, unless the lower rule pushes
    // it. At -525 both are at 36, and at -526 both are at 35.
    std::int32_t upperRule;
    std::int32_t lowerRule;
    // A third of the width, rounded down: 1280 gives 426.
    std::int32_t scaleLabelX;
    penline::Text scaleLabel;
};

// Makes the calls in the order that `drawScreen` has to keep, since the recordings are compared
// entry by entry. It draws with the same penline functions, so it checks places, colours and
// styles but not the shapes of the glyphs.
void drawExpected(const viewer::State& state, const Layout& layout) {
    const auto write = [&](penline::Text text, penline::ScreenPoint start, std::int32_t scale) {
        penline::DrawMessage(state.window, text, state.headerFont, start, {scale, scale, 1, GREEN});
    };
    penline::DrawMessage(state.window,
                         "Why shop at 5 or six stores when you could shop at just one?!",
                         state.selectedFont, {16, 36 + layout.scrollOffset}, layout.style);
    DrawLine(0, layout.lowerRule, layout.width, layout.lowerRule, GREEN);
    penline::DrawAllGlyphs(state.window, state.selectedFont, {16, layout.lowerRule}, layout.style);
    write("font: \"" + std::string(layout.font) + '"', {16, 0}, 3);
    write(layout.scaleLabel, {layout.scaleLabelX, 0}, 3);
    write("interact with arrow keys, ", {layout.width - 300, -4}, 2);
    write("- +, and [ ]", {layout.width - 300, 14}, 2);
    DrawLine(0, layout.upperRule, layout.width, layout.upperRule, GREEN);
    write("edit", {layout.width - 60, layout.upperRule}, 2);
    // The box starts 6 pixels left of the word "edit" and level with the rule.
    DrawRectangleLines(layout.width - 66, layout.upperRule, 52, 26, GREEN);
}

TEST(Screen, IsLaidOutFromTheState) {
    constexpr penline::DrawStyle first{3, 3, 1, WHITE};
    const std::vector<Layout> layouts{
        {"at the start", "euro", first, 1920, 0, 36, 561, 640, "  scale: 3,3"},
        {"scrolled down", "euro", first, 1920, 100, 136, 661, 640, "  scale: 3,3"},
        {"scrolled up", "euro", first, 1920, -100, 36, 461, 640, "  scale: 3,3"},
        {"the rules meet", "euro", first, 1920, -525, 36, 36, 640, "  scale: 3,3"},
        {"and rise together", "euro", first, 1920, -526, 35, 35, 640, "  scale: 3,3"},
        {"narrow and thick", "litt", {2, 12, 5, WHITE}, 1280, 0, 36, 168, 426, "  scale: 2,12"},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.what);
        viewer::State state = viewer::startState();
        // The name has to be in the list, as the result of the search is used without a check.
        state.selectedFont =
            *std::ranges::find(state.fonts, layout.font, &penline::StrokeFont::name);
        state.style = layout.style;
        state.window.width = layout.width;
        state.scrollOffset = layout.scrollOffset;

        const recorder::Recording& recording = recorder::start();
        drawExpected(state, layout);
        // `recording` refers to the one shared recording, which the next `start` empties, so this
        // has to be a copy.
        const recorder::Recording expected = recording;
        recorder::start();
        viewer::drawScreen(state);
        EXPECT_EQ(recording.calls, expected.calls);
        // The entries in `calls` give only the colour of a run of pixels, so the places have to be
        // compared here. On failure this says only that they differ and does not print the long
        // lists.
        EXPECT_TRUE(recording.pixels == expected.pixels);
    }
}

TEST(Screen, BreaksTheSampleAfterSixAndCouldAtTheStart) {
    const viewer::State state = viewer::startState();
    // The pen comes back relative to the start, so its y divided by the height of a line is the
    // number of breaks before the last word.
    const auto lineOfLastWord = [&](penline::Text text) {
        recorder::start();
        return penline::DrawMessage(state.window, text, state.selectedFont, {16, 0}, state.style)
                   .y /
               (state.selectedFont.ascent * state.style.scaleY);
    };
    EXPECT_EQ(lineOfLastWord("Why shop at 5 or six"), 0);
    EXPECT_EQ(lineOfLastWord("Why shop at 5 or six stores"), 1);
    // The second line of the sample begins with "stores", so its break is looked for in a text
    // that starts there.
    EXPECT_EQ(lineOfLastWord("stores when you could"), 0);
    EXPECT_EQ(lineOfLastWord("stores when you could shop"), 1);
}

} // namespace

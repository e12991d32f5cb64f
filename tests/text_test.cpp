/*
 * Checks how text turns into glyph numbers, sizes and places on the screen. The fonts are made of
 * dots with chosen advances, so the recorded pixels give the origin of each glyph in drawing
 * order. The layout tests draw at scale 2 by 3 from (10, 4): an ordinary glyph is then 20 wide, a
 * space 10, and the next line starts 7 * 3 = 21 lower.
 */
#include "penline/penline.hpp"
#include "tests/recorder.hpp"

#include <gmock/gmock.h>

namespace {

using namespace penline;
using namespace std::string_view_literals;
using recorder::Pixels;
using testing::FieldsAre;

constexpr std::int32_t ascent = 7;

/// Each glyph is a dot at its origin, so the pixels show where the glyphs were put.
StrokeFont dotFont(const std::vector<std::int32_t>& advances) {
    // The four zeros make a segment from the origin to itself, which lights one pixel.
    const std::vector<std::int32_t> dot{0, 0, 0, 0};
    return importFontData("dots", 0, static_cast<std::int32_t>(advances.size()), ascent, -2,
                          advances, std::vector(advances.size(), 4),
                          std::vector<StrokeTable>(advances.size(), dot));
}

/// The space advances 5, ';' 100, '?' 1000, '!' 0 and all else 10.
StrokeFont textFont() {
    std::vector advances(95, 10);
    advances[0] = 5;
    // The table starts at the space, so a character's place is its code less 32. ';' is glyph 27,
    // which stands in for control characters, and '?' is glyph 31, which stands in for bytes from
    // 128 up. Their odd widths show in a sum which of the two was used.
    advances['!' - ' '] = 0;
    advances[';' - ' '] = 100;
    advances['?' - ' '] = 1000;
    return dotFont(advances);
}

TEST(Mapping, GivesEveryByteAGlyph) {
    struct Case {
        std::int32_t byte;
        std::int32_t codepoint;
        std::int32_t glyph;
    };
    for (const Case& c : {Case{0, 0, 27},
                          {31, 31, 27},
                          {32, 32, 0},
                          {65, 65, 33},
                          {126, 126, 94},
                          {127, 127, 27},
                          {128, 63, 31},
                          {255, 63, 31}}) {
        EXPECT_EQ(penline::GetCodepoint(c.byte), c.codepoint) << "byte " << c.byte;
        EXPECT_EQ(penline::GetGlyphIndex(c.codepoint), c.glyph) << "byte " << c.byte;
    }
    EXPECT_EQ(penline::GetGlyphIndex(-1), 27);
    // 321 must not wrap round to 65, which would give glyph 33.
    EXPECT_EQ(penline::GetGlyphIndex(256 + 'A'), 27);
}

TEST(Measure, AddsUpAdvances) {
    struct Case {
        Text text;
        bool countSpaces;
        TextSize size;
    };
    for (const Case& c : {Case{"", true, {0, 0}},
                          {"  ", false, {0, 0}},
                          {"!", true, {0, 0}},
                          {" a b ", false, {20, ascent}},
                          {" a b ", true, {35, ascent}},
                          {"\n\0\x7F"sv, false, {300, ascent}},
                          {"\xC3\xA9", false, {2000, ascent}}}) {
        EXPECT_THAT(penline::MeasureText(c.text, c.countSpaces, textFont()),
                    FieldsAre(c.size.width, c.size.height))
            << '"' << c.text << '"';
    }
}

TEST(Message, WrapsBeforeAWordThatWouldPassTheRightEdge) {
    struct Case {
        const char* what;
        Text text;
        std::int32_t windowWidth;
        Pixels glyphs;
        ScreenPoint pen;
    };
    // The pen is given relative to the start, so a glyph at x 10 that is 20 wide leaves it at 20.
    // In "a b", the b runs from 40 to 60: it stays on the line in a window of 60 and moves down in
    // one of 59. The break comes after a space has been drawn, so a word too long for the window
    // stays whole, and a last space past the edge still moves the pen down.
    const std::vector<Case> cases{
        {"no text", "", 100, {}, {0, 0}},
        {"ends on the edge", "a b c", 60, {{10, 4}, {30, 4}, {40, 4}, {60, 4}, {10, 25}}, {20, 21}},
        {"ends past the edge", "a b", 59, {{10, 4}, {30, 4}, {10, 25}}, {20, 21}},
        {"the whole next word counts",
         "a bb",
         79,
         {{10, 4}, {30, 4}, {10, 25}, {30, 25}},
         {40, 21}},
        {"a long word is not broken", "aaa", 50, {{10, 4}, {30, 4}, {50, 4}}, {60, 0}},
        {"a last space on the edge", "a ", 40, {{10, 4}, {30, 4}}, {30, 0}},
        {"a last space past the edge", "a ", 39, {{10, 4}, {30, 4}}, {0, 21}},
        {"two spaces", "a  b", 39, {{10, 4}, {30, 4}, {10, 25}, {10, 46}}, {20, 42}},
        {"a line feed breaks no line", "\na", 300, {{10, 4}, {210, 4}}, {220, 0}},
        {"a byte beyond ASCII", "\xE9", 100, {{10, 4}}, {2000, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const recorder::Recording& recording = recorder::start();
        const ScreenPoint pen = DrawMessage({"", c.windowWidth, 100}, c.text, textFont(), {10, 4},
                                            {.scaleX = 2, .scaleY = 3});
        EXPECT_EQ(recording.pixels, c.glyphs);
        EXPECT_THAT(pen, FieldsAre(c.pen.x, c.pen.y));
    }
}

TEST(Sheet, KeepsAnUnscaledGapAndWrapsBeforeAGlyphThatWouldPassTheRightEdge) {
    struct Case {
        const char* what;
        std::vector<std::int32_t> advances;
        std::int32_t windowWidth;
        Pixels glyphs;
    };
    // The gap is 4 pixels whatever the scale: the second glyph starts at 10 + 10 * 2 + 4 = 34 and
    // the third, after an advance of 0, at 38. That one is 30 wide and ends at 68. The first glyph
    // is put at the start even where it does not fit.
    const std::vector<Case> cases{
        {"no glyphs", {}, 100, {}},
        {"ends on the edge", {10, 0, 15}, 68, {{10, 4}, {34, 4}, {38, 4}}},
        {"ends past the edge", {10, 0, 15}, 67, {{10, 4}, {34, 4}, {10, 25}}},
        {"no glyph fits", {10, 10, 10}, 15, {{10, 4}, {10, 25}, {10, 46}}},
    };
    for (const Case& c : cases) {
        const recorder::Recording& recording = recorder::start();
        DrawAllGlyphs({"", c.windowWidth, 100}, dotFont(c.advances), {10, 4},
                      {.scaleX = 2, .scaleY = 3});
        EXPECT_EQ(recording.pixels, c.glyphs) << c.what;
    }
}

TEST(Thickness, DrawsTheShiftedCopiesFirstAndLeavesThePenAlone) {
    constexpr WindowRecord window{"", 100, 100};
    const recorder::Recording& recording = recorder::start();
    DrawMessage(window, "ab", textFont(), {}, {.thickness = 3});
    // Thickness 3 puts copies at offsets 1 and 2 before the glyph itself, and the next glyph still
    // starts at 10.
    EXPECT_EQ(recording.pixels, (Pixels{{1, 1}, {2, 2}, {0, 0}, {11, 1}, {12, 2}, {10, 0}}));

    // The reference above shows this new recording too, as the recorder has just one.
    recorder::start();
    DrawAllGlyphs(window, dotFont({10, 10}), {}, {.thickness = 2});
    EXPECT_EQ(recording.pixels, (Pixels{{1, 1}, {0, 0}, {15, 1}, {14, 0}}));

    recorder::start();
    DrawMessage(window, "a", textFont(), {}, {.thickness = 0});
    EXPECT_EQ(recording.pixels, (Pixels{{0, 0}}));
}

TEST(TextDeathTest, StopsAtAGlyphThatTheFontLacks) {
    StrokeFont font = dotFont({5});
    // The count now claims a second glyph, but the tables hold one. '!' maps to glyph 1, the first
    // missing place.
    font.glyphCount = 2;
    const char* message = "text.cpp.* Index 1 is out of range 0..<1";
    EXPECT_DEATH(penline::MeasureText("!", true, font), message);
    EXPECT_DEATH(DrawMessage({}, "!", font, {}, {}), message);
    EXPECT_DEATH(DrawAllGlyphs({}, font, {}, {}), message);
}

} // namespace

// Penline draws text in stroke fonts, one pixel at a time.
//
// A glyph is a list of straight segments on a small grid of design units. A `DrawStyle` turns
// design units into pixels. In both, x grows to the right and y grows downward. Everything that
// draws must be called between raylib's `BeginDrawing` and `EndDrawing`.
#pragma once

#include <raylib.h>

#include <cstdint>
#include <iterator>
#include <memory>
#include <source_location>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace penline {

/// Bytes, taken one at a time: only ASCII has glyphs of its own.
using Text = std::string_view;

/// A list that never changes. Its copies share its elements, and the last of them frees them.
template <typename Element>
class SharedList {
public:
    SharedList() = default;
    explicit SharedList(std::vector<Element> elements)
        : owner(std::make_shared<const std::vector<Element>>(std::move(elements))) {}

    [[nodiscard]] std::span<const Element> view() const {
        return owner ? std::span(*owner) : std::span<const Element>();
    }

private:
    std::shared_ptr<const std::vector<Element>> owner;
};

/// In design units, from the pen position and the top of the character cell.
struct GridPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

struct StrokeGlyph {
    std::int32_t advance = 0;    ///< How far the pen moves after the glyph, in design units.
    std::int32_t valueCount = 0; ///< Integers in its stroke table, four for each segment.
    std::int32_t pointCount = 0;
    SharedList<GridPoint> points; ///< Points 2k and 2k + 1 are the ends of segment k.
};

struct StrokeFont {
    Text name;                     ///< The caller's own text, which must outlive the font.
    std::int64_t listPosition = 0; ///< The font's place in the caller's list of fonts.
    std::int32_t glyphCount = 0;
    std::int32_t ascent = 0;        ///< The row of the baseline, and the distance between lines.
    std::int32_t descent = 0;       ///< The depth of the descenders, zero or negative.
    SharedList<StrokeGlyph> glyphs; ///< Glyph i is the character with code 32 + i.
};

/// The window drawn into, with its size in pixels.
struct WindowRecord {
    const char* title = "";
    std::int32_t width = 0;
    std::int32_t height = 0;
};

struct DrawStyle {
    std::int32_t scaleX = 1; ///< Pixels for each design unit. Strokes stay one pixel wide.
    std::int32_t scaleY = 1;
    std::int32_t thickness = 1; ///< Copies of each glyph, a pixel apart to the right and down.
    Color color{};
};

/// In pixels.
struct ScreenPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

/// In design units.
struct TextSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

/// One glyph's segments, each as x0, y0, x1, y1.
using StrokeTable = std::span<const std::int32_t>;

/// Builds a font from lists of `glyphCount` entries each. It copies all but the name.
StrokeFont importFontData(Text name, std::int64_t listPosition, std::int32_t glyphCount,
                          std::int32_t ascent, std::int32_t descent,
                          std::span<const std::int32_t> advances,
                          std::span<const std::int32_t> valueCounts,
                          std::span<const StrokeTable> strokeTables);

/// Builds a glyph from the first `valueCount` integers of its stroke table.
StrokeGlyph importGlyphData(std::int32_t advance, std::int32_t valueCount, StrokeTable strokeTable);

/// The codepoint of one byte, 0 to 255: the byte itself if it is ASCII, else the question mark.
std::int32_t GetCodepoint(std::int32_t byte);

/// The glyph of a printable ASCII codepoint, 0 to 94. Any other gets the semicolon's.
std::int32_t GetGlyphIndex(std::int32_t codepoint);

/// The sum of a text's advances, and the font's ascent if that sum is positive. Nothing is scaled.
TextSize MeasureText(Text text, bool countSpaces, StrokeFont font);

/// Plots the pixels from (x0, y0) to (x1, y1), both included. Nothing is clipped, but a segment
/// wholly beyond the window's right or bottom edge is skipped.
void DrawLineBresenham(WindowRecord window, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                       std::int32_t y1, Color color);

/// Draws a glyph once, whatever the thickness, with the top left of its cell at pixel (x, y).
void drawGlyph(WindowRecord window, StrokeGlyph glyph, std::int32_t x, std::int32_t y,
               DrawStyle style);

/// Draws a text from `start`, wrapping before a word that would pass the window's right edge.
/// Returns where the pen ended, relative to `start`; its y is the top of the last line.
ScreenPoint DrawMessage(WindowRecord window, Text text, StrokeFont font, ScreenPoint start,
                        DrawStyle style);

/// Draws every glyph of a font from `start`, in rows that wrap at the window's right edge.
void DrawAllGlyphs(WindowRecord window, StrokeFont font, ScreenPoint start, DrawStyle style);

/// Reports a failed index test on standard error and traps.
[[noreturn]] void failIndexTest(std::int64_t index, std::int64_t length,
                                std::source_location access);

/// The index test: an element of a list, or the end of the program, in every build type.
template <typename List>
const auto& at(const List& list, std::int64_t index,
               std::source_location access = std::source_location::current()) {
    if (index < 0 || index >= std::ssize(list)) {
        failIndexTest(index, std::ssize(list), access);
    }
    return std::data(list)[index];
}

} // namespace penline

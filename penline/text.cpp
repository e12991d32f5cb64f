#include "penline/penline.hpp"

namespace penline {
namespace {

constexpr std::int32_t firstPrintable = ' ';
constexpr std::int32_t lastPrintable = '~';
constexpr std::int32_t lastAscii = 127;
constexpr std::int32_t spaceGlyph = 0;
constexpr std::int32_t fallbackGlyph = ';' - firstPrintable;

/// Pixels between the glyphs of a sheet, at every scale.
constexpr std::int32_t sheetGap = 4;

std::int32_t glyphIndexOf(char byte) {
    return GetGlyphIndex(GetCodepoint(static_cast<unsigned char>(byte)));
}

/// A text up to and including its first space, or all of it.
Text firstWord(Text text) {
    const std::size_t space = text.find(' ');
    return space == Text::npos ? text : text.substr(0, space + 1);
}

/// Sets glyphs side by side in lines, for texts and glyph sheets alike.
struct Pen {
    WindowRecord window;
    ScreenPoint start;
    DrawStyle style;
    ScreenPoint offset{};
};

/// Draws a glyph with its thickness copies, the unshifted one last, and moves the pen past it.
void write(Pen& pen, const StrokeGlyph& glyph) {
    const std::int32_t x = pen.start.x + pen.offset.x;
    const std::int32_t y = pen.start.y + pen.offset.y;
    for (std::int32_t shift = 1; shift < pen.style.thickness; ++shift) {
        drawGlyph(pen.window, glyph, x + shift, y + shift, pen.style);
    }
    drawGlyph(pen.window, glyph, x, y, pen.style);
    pen.offset.x += glyph.advance * pen.style.scaleX;
}

/// Starts a new line if `width` more design units would pass the window's right edge.
void makeRoom(Pen& pen, std::int32_t width, const StrokeFont& font) {
    if (pen.offset.x > pen.window.width - pen.start.x - width * pen.style.scaleX) {
        pen.offset = {0, pen.offset.y + font.ascent * pen.style.scaleY};
    }
}

} // namespace

std::int32_t GetCodepoint(std::int32_t byte) {
    return byte <= lastAscii ? byte : '?';
}

std::int32_t GetGlyphIndex(std::int32_t codepoint) {
    const bool printable = codepoint >= firstPrintable && codepoint <= lastPrintable;
    return printable ? codepoint - firstPrintable : fallbackGlyph;
}

TextSize MeasureText(Text text, bool countSpaces, StrokeFont font) {
    std::int32_t width = 0;
    for (const char byte : text) {
        const std::int32_t index = glyphIndexOf(byte);
        if (countSpaces || index != spaceGlyph) {
            width += at(font.glyphs.view(), index).advance;
        }
    }
    return {width, width > 0 ? font.ascent : 0};
}

ScreenPoint DrawMessage(WindowRecord window, Text text, StrokeFont font, ScreenPoint start,
                        DrawStyle style) {
    Pen pen{window, start, style};
    while (!text.empty()) {
        const char byte = text.front();
        text.remove_prefix(1);
        write(pen, at(font.glyphs.view(), glyphIndexOf(byte)));
        if (byte == ' ') {
            makeRoom(pen, MeasureText(firstWord(text), false, font).width, font);
        }
    }
    return pen.offset;
}

void DrawAllGlyphs(WindowRecord window, StrokeFont font, ScreenPoint start, DrawStyle style) {
    Pen pen{window, start, style};
    for (std::int32_t index = 0; index < font.glyphCount; ++index) {
        const StrokeGlyph& glyph = at(font.glyphs.view(), index);
        if (index > 0) {
            pen.offset.x += sheetGap;
            makeRoom(pen, glyph.advance, font);
        }
        write(pen, glyph);
    }
}

} // namespace penline

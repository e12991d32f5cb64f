/*
 * Paints one frame from the state alone and changes nothing in it. The sample is drawn first
 * because its height, known only once it has been laid out, places the lower rule, and the glyph
 * sheet starts at that rule. The header comes after them, so its strokes lie over what has
 * scrolled beneath. The upper rule and the edit tag share one y, worked out last from the scroll
 * offset and the lower rule.
 */
#include "viewer/drawing.hpp"

#include <algorithm>
#include <string>

namespace viewer {
namespace {

constexpr penline::Text sampleText =
    "Why shop at 5 or six stores when you could shop at just one?!";
constexpr penline::Text helpText = "interact with arrow keys, - +, and [ ]";
constexpr penline::Text editText = "edit";

constexpr penline::DrawStyle labelStyle{.scaleX = 3, .scaleY = 3, .thickness = 1, .color = GREEN};
constexpr penline::DrawStyle noteStyle{.scaleX = 2, .scaleY = 2, .thickness = 1, .color = GREEN};

// In pixels.
constexpr std::int32_t margin = 16;
constexpr std::int32_t headerHeight = 36;
constexpr std::int32_t helpWidth = 300;
constexpr std::int32_t helpTop = -4;
constexpr std::int32_t editBoxIndent = 6;
constexpr std::int32_t editBoxPadding = 8;

/// Pixels for each design unit of the edit text.
constexpr std::int32_t editBoxScale = 2;

void drawRule(const State& state, std::int32_t y) {
    DrawLine(0, y, state.window.width, y, GREEN);
}

/// Returns the y of the descender line of the sample's last line.
std::int32_t drawSample(const State& state, std::int32_t top) {
    const penline::StrokeFont& font = state.selectedFont;
    // The pen comes back relative to the starting point, so `top` is added again in the result.
    const penline::ScreenPoint pen =
        penline::DrawMessage(state.window, sampleText, font, {margin, top}, state.style);
    // With an ascent of 9, a descent of -3 and a scaleY of 3, this adds 36 pixels to the last
    // line's top.
    return top + pen.y + (font.ascent - font.descent) * state.style.scaleY;
}

void drawHeader(const State& state) {
    const std::string fontLabel = "font: \"" + std::string(state.selectedFont.name) + '"';
    const std::string scaleLabel =
        "  scale: " + std::to_string(state.style.scaleX) + ',' + std::to_string(state.style.scaleY);
    const penline::WindowRecord window = state.window;
    penline::DrawMessage(window, fontLabel, state.headerFont, {margin, 0}, labelStyle);
    penline::DrawMessage(window, scaleLabel, state.headerFont, {window.width / 3, 0}, labelStyle);
    penline::DrawMessage(window, helpText, state.headerFont, {window.width - helpWidth, helpTop},
                         noteStyle);
}

/// The tag is only drawn: it answers no input.
void drawEditTag(const State& state, std::int32_t top) {
    const penline::TextSize size = penline::MeasureText(editText, false, state.headerFont);
    // The factor must match the scales in `noteStyle`, or the box no longer fits the text. In a
    // window 1920 wide, a text of 40 units gives width 80 and left 1824, and the box spans 1818 to
    // 1906.
    const std::int32_t width = size.width * editBoxScale;
    const std::int32_t height = size.height * editBoxScale;
    const std::int32_t left = state.window.width - margin - width;
    penline::DrawMessage(state.window, editText, state.headerFont, {left, top}, noteStyle);
    DrawRectangleLines(left - editBoxIndent, top, width + editBoxPadding, height + editBoxPadding,
                       GREEN);
}

} // namespace

void drawScreen(const State& state) {
    // An offset of -100 gives -64 here; the upper rule then stays at 36, or goes to 20 once the
    // lower rule is at 20.
    const std::int32_t sampleTop = headerHeight + state.scrollOffset;
    const std::int32_t lowerRule = drawSample(state, sampleTop);
    drawRule(state, lowerRule);
    penline::DrawAllGlyphs(state.window, state.selectedFont, {margin, lowerRule}, state.style);
    drawHeader(state);

    // The upper rule stops under the header until the lower rule comes and takes it along.
    const std::int32_t upperRule = std::min(std::max(sampleTop, headerHeight), lowerRule);
    drawRule(state, upperRule);
    drawEditTag(state, upperRule);
}

} // namespace viewer

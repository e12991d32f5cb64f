/*
 * Builds the starting state by importing each built-in table in order, then picking two fonts from
 * the list by position.
 */
#include "viewer/state.hpp"

#include "viewer/font_tables.hpp"
#include "viewer/window.hpp"

namespace viewer {
namespace {

// Counted from 0, so the font list needs at least five entries.
constexpr std::int64_t headerFontPosition = 4; // "litt"
constexpr std::int64_t firstFontPosition = 1;  // "euro"
constexpr penline::DrawStyle firstStyle{.scaleX = 3, .scaleY = 3, .thickness = 1, .color = WHITE};

} // namespace

State startState() {
    std::vector<penline::StrokeFont> fonts;
    for (const FontTable& table : builtInFontTables()) {
        // The size before the push is the new entry's index: the first font gets 0, the next 1.
        fonts.push_back(penline::importFontData(table.name, std::ssize(fonts), table.glyphCount,
                                                table.ascent, table.descent, table.advances,
                                                table.valueCounts, table.strokeTables));
    }
    return {.window = requestedWindow,
            .fonts = fonts,
            .headerFont = penline::at(fonts, headerFontPosition),
            .selectedFont = penline::at(fonts, firstFontPosition),
            .style = firstStyle};
}

} // namespace viewer

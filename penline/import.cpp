/*
 * Builds fonts that own their glyphs and points from parallel lists of integers, where entry i of
 * each list describes glyph i. Elements are read through `at`, so a list that is too short ends
 * the program instead of giving a partial font.
 */
#include "penline/penline.hpp"

namespace penline {

StrokeFont importFontData(Text name, std::int64_t listPosition, std::int32_t glyphCount,
                          std::int32_t ascent, std::int32_t descent,
                          std::span<const std::int32_t> advances,
                          std::span<const std::int32_t> valueCounts,
                          std::span<const StrokeTable> strokeTables) {
    std::vector<StrokeGlyph> glyphs;
    // A count of zero or less gives a font without glyphs.
    for (std::int32_t i = 0; i < glyphCount; ++i) {
        // Read one by one, so that it is the first short list that is reported.
        const std::int32_t advance = at(advances, i);
        const std::int32_t valueCount = at(valueCounts, i);
        const StrokeTable strokeTable = at(strokeTables, i);
        glyphs.push_back(importGlyphData(advance, valueCount, strokeTable));
    }
    return {name, listPosition, glyphCount, ascent, descent, SharedList(std::move(glyphs))};
}

StrokeGlyph importGlyphData(std::int32_t advance, std::int32_t valueCount,
                            StrokeTable strokeTable) {
    std::vector<GridPoint> points;
    // Two integers make a point: 8 values give 4 points, or 2 segments. Values beyond `valueCount`
    // are ignored.
    for (std::int32_t i = 0; i < valueCount; i += 2) {
        points.push_back({at(strokeTable, i), at(strokeTable, i + 1)});
    }
    return {advance, valueCount, valueCount / 2, SharedList(std::move(points))};
}

} // namespace penline

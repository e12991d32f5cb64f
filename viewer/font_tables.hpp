#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace viewer {

/// One built-in font, as `penline::importFontData` takes it.
struct FontTable {
    std::string_view name;
    std::int32_t glyphCount = 0;
    std::int32_t ascent = 0;
    std::int32_t descent = 0;
    std::span<const std::int32_t> advances;
    std::span<const std::int32_t> valueCounts;
    std::span<const std::span<const std::int32_t>> strokeTables;
};

/// The tables that the build compiled from viewer/fonts, in the order of the font list.
std::span<const FontTable> builtInFontTables();

} // namespace viewer

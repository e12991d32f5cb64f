/*
 * Flattens fonts into text in memory, either as C++ tables or as a plain listing. Both forms get a
 * glyph's segments through `strokeTable`, so they agree on the order of the values and on the
 * direction of y. The C++ form first writes the arrays of each font and then gathers the finished
 * tables, in the order of `fonts`, into one array.
 */
#include "font-compiler/output.hpp"

#include <sstream>

namespace fontc {
namespace {

std::vector<int> strokeTable(const Font& font, const Glyph& glyph) {
    std::vector<int> values;
    for (const auto [from, to] : glyph.figure) {
        // Sources count y up from the baseline. With an ascent of 9, y 9 becomes 0, y 0 becomes 9,
        // and y -2 becomes 11.
        values.insert(values.end(), {from.x, font.ascent - from.y, to.x, font.ascent - to.y});
    }
    return values;
}

/// A font's arrays, in a namespace of its own. Its stroke tables are stretches of `values`.
void writeArrays(std::ostream& out, const Font& font) {
    std::ostringstream advances;
    std::ostringstream valueCounts;
    std::ostringstream values;
    std::ostringstream strokeTables;
    // Counts integers, not segments: tables of 8 and 4 values start at 0 and 8. A glyph without
    // segments gets an empty stretch and leaves `start` as it was.
    std::size_t start = 0;
    for (const Glyph& glyph : font.glyphs) {
        const std::vector<int> table = strokeTable(font, glyph);
        advances << glyph.advance << ',';
        valueCounts << table.size() << ',';
        for (const int value : table) {
            values << value << ',';
        }
        values << '\n';
        strokeTables << "{values + " << start << ", " << table.size() << "U},\n";
        start += table.size();
    }
    // `values` must come before `strokeTables`, which points into it, and `table` must come last.
    // The name becomes part of an identifier.
    out << "namespace font_" << font.name << " {\n"
        << "constexpr std::int32_t advances[] = {" << advances.str() << "};\n"
        << "constexpr std::int32_t valueCounts[] = {" << valueCounts.str() << "};\n"
        << "constexpr std::int32_t values[] = {" << values.str() << "};\n"
        << "constexpr std::span<const std::int32_t> strokeTables[] = {\n"
        << strokeTables.str() << "};\n"
        << "constexpr FontTable table{\"" << font.name << "\", " << font.glyphs.size() << ", "
        << font.ascent << ", " << font.descent << ", advances, valueCounts, strokeTables};\n"
        << "}\n\n";
}

} // namespace

std::string formatTables(const std::vector<Font>& fonts) {
    std::ostringstream out;
    out << "// Written by the font compiler. Edit the font sources instead.\n\n";
    for (const Font& font : fonts) {
        writeArrays(out, font);
    }
    out << "constexpr FontTable fontTables[] = {\n";
    for (const Font& font : fonts) {
        out << "font_" << font.name << "::table,\n";
    }
    out << "};\n";
    return out.str();
}

std::string formatListing(const std::vector<Font>& fonts) {
    std::ostringstream out;
    for (const Font& font : fonts) {
        out << "font " << font.name << ' ' << font.glyphs.size() << ' ' << font.ascent << ' '
            << font.descent << '\n';
        // Codes come from position alone, so the glyphs must be in code order without gaps.
        int code = firstCode;
        for (const Glyph& glyph : font.glyphs) {
            out << "glyph " << code++ << ' ' << glyph.advance;
            for (const int value : strokeTable(font, glyph)) {
                out << ' ' << value;
            }
            out << '\n';
        }
    }
    return out.str();
}

} // namespace fontc

// The built-in fonts, as the viewer gets them. Whether a glyph looks right is for the eye.

#include "viewer/font_tables.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <sstream>

namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;
using viewer::FontTable;

using Point = std::pair<int, int>;
using Segment = std::array<int, 4>;

const std::string capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const std::string smallLetters = "abcdefghijklmnopqrstuvwxyz";
const std::string digits = "0123456789";

// Rows grow downwards, so top is the smaller of the two y values.
struct Box {
    int left, top, right, bottom;
};

/// A glyph in its own font's rows, which count down from the top of the cell.
struct Glyph {
    int advance = 0;
    std::vector<Segment> segments;
    // Both ends of each segment, repeats included. The counts tell whether outlines close, and the
    // order and direction of strokes play no part in a comparison.
    std::multiset<Point> ends;
    // Inside out at first, so that the first point sets all four sides. A blank glyph keeps these
    // values and thereby passes the bounds test.
    Box box{99, 99, -99, -99};
};

const FontTable& tableOf(std::string_view font) {
    const auto tables = viewer::builtInFontTables();
    const auto table = std::ranges::find(tables, font, &FontTable::name);
    return table != tables.end() ? *table : throw std::out_of_range(std::string(font));
}

// The tables begin at the space, so 'A', code 65, is at index 33. A positive rowsDown moves the
// figure down, which lets fonts with different ascents be compared.
Glyph glyphOf(std::string_view font, int code, int rowsDown = 0) {
    const FontTable& table = tableOf(font);
    const auto index = static_cast<std::size_t>(code - ' ');
    Glyph glyph{table.advances[index], {}, {}};
    // Four values make a segment: x and y of its start, then of its end. Up to three values left
    // over are skipped here; the table test checks that there are none.
    for (auto rest = table.strokeTables[index]; rest.size() >= 4; rest = rest.subspan(4)) {
        glyph.segments.push_back({rest[0], rest[1] + rowsDown, rest[2], rest[3] + rowsDown});
        glyph.ends.insert({{rest[0], rest[1] + rowsDown}, {rest[2], rest[3] + rowsDown}});
    }
    for (const auto& [x, y] : glyph.ends) {
        const auto [left, top, right, bottom] = glyph.box;
        glyph.box = {std::min(left, x), std::min(top, y), std::max(right, x), std::max(bottom, y)};
    }
    return glyph;
}

// Codes from 127 on are refused before the cast, since they could turn into negative chars.
bool isAmong(std::string_view characters, int code) {
    return code < 127 && characters.find(static_cast<char>(code)) != std::string_view::npos;
}

// What a font is expected to measure. Heights are counted from the baseline, which is at row
// ascent, while bounds uses rows from the top of the cell. The advances of the sample characters
// and the bearing are horizontal distances.
struct Design {
    std::string_view name;
    int glyphCount, ascent, descent;
    int capHeight, xHeight;
    int space, semicolon, questionMark, digit, bearing;
    Box bounds;
    std::string_view descending{};  ///< Besides g, j, p, q and y.
    std::string_view overhanging{}; ///< May reach outside their advance.

    // The name also becomes the suffix of the test's name, so it must be unique and made of
    // letters, digits or underscores.
    friend std::ostream& operator<<(std::ostream& out, const Design& d) { return out << d.name; }
};

constexpr std::array<Design, 10> designs{{
    {"bold", 224, 60, -7, 40, 30, 21, 19, 26, 33, 7, {-27, 7, 52, 73}},
    {"euro", 223, 55, -10, 42, 30, 29, 12, 30, 32, 6, {-1, 4, 48, 65}},
    {"goth", 223, 32, -7, 21, 14, 16, 8, 15, 21, 2, {-1, 4, 30, 41}, "PQYh"},
    {"lcom", 223, 35, -7, 21, 14, 18, 7, 17, 23, 5, {-1, 6, 29, 43}},
    {"litt", 223, 9, -2, 6, 4, 6, 5, 6, 6, 2, {0, 0, 9, 11}},
    {"sans", 223, 32, -7, 21, 14, 16, 8, 18, 22, 5, {0, 2, 25, 40}},
    {"scri", 223, 37, -12, 21, 9, 21, 10, 15, 22, 0, {-4, 7, 41, 49}, "JYZfz", "fjp/FTVW"},
    {"simp", 223, 35, -7, 21, 14, 12, 6, 15, 22, 3, {-1, 7, 25, 42}},
    {"trip", 223, 31, -7, 21, 14, 16, 7, 16, 21, 2, {0, 1, 30, 39}, "", "~"},
    {"tscr", 223, 31, -7, 21, 14, 16, 9, 15, 19, 2, {0, 1, 33, 39}, "f", "f"},
}};

class EveryFont : public testing::TestWithParam<Design> {
protected:
    [[nodiscard]] Glyph glyph(int code) const { return glyphOf(design.name, code); }

    const Design design = GetParam();
};

INSTANTIATE_TEST_SUITE_P(, EveryFont, testing::ValuesIn(designs),
                         testing::PrintToStringParamName());

TEST_P(EveryFont, IsAWellFormedTableWithItsHeaderValues) {
    const FontTable& table = tableOf(design.name);
    const auto sized = testing::SizeIs(design.glyphCount);
    // Ends the test on failure, because the loop below uses one index for two lists and relies on
    // their having the same length.
    ASSERT_THAT(table, testing::FieldsAre(design.name, design.glyphCount, design.ascent,
                                          design.descent, sized, sized, sized));
    for (std::size_t i = 0; i < table.strokeTables.size(); ++i) {
        // Index 0 is the space and 223 is code 255, which a font with 223 glyphs does not reach.
        // "litt" has no strokes for the double quote.
        const bool blank = i == 0 || i == 223 || (design.name == "litt" && i == '"' - ' ');
        EXPECT_EQ(table.valueCounts[i], std::ssize(table.strokeTables[i])) << "glyph " << i;
        EXPECT_EQ(table.valueCounts[i] % 4, 0) << "glyph " << i;
        EXPECT_EQ(table.valueCounts[i] == 0, blank) << "glyph " << i;
    }
}

TEST_P(EveryFont, HasItsAdvances) {
    EXPECT_EQ(glyph(' ').advance, design.space);
    EXPECT_EQ(glyph(';').advance, design.semicolon);
    EXPECT_EQ(glyph('?').advance, design.questionMark);
    for (const char digit : digits) {
        const bool narrower = design.name == "bold" && isAmong("47", digit);
        EXPECT_EQ(glyph(digit).advance, design.digit - (narrower ? 1 : 0)) << digit;
    }
    // Counts how often each gap between a figure's right edge and its advance occurs. In "simp",
    // 'A' has 19 - 16 = 3, the expected bearing, but 'I' has 4 - 0 = 4, so the bearing has to be
    // the commonest gap and not the one gap.
    std::map<int, int> bearings;
    for (const char code : capitals + smallLetters + digits) {
        ++bearings[glyph(code).advance - glyph(code).box.right];
    }
    const int usual = bearings[design.bearing];
    EXPECT_THAT(bearings, testing::Each(testing::Pair(testing::_, Le(usual))));
}

TEST_P(EveryFont, StaysInItsBoundsAndClearOfItsNeighbours) {
    for (int code = '!'; code <= 254; ++code) {
        const auto [advance, segments, ends, box] = glyph(code);
        const bool free = isAmong(design.overhanging, code);
        const Box bounds = design.bounds;
        // Ordinary glyphs must lie between 0 and their advance as well as inside the font's
        // bounds. For overhanging ones, 99 takes the advance out of the minimum and the bounds
        // alone decide.
        EXPECT_THAT(box, testing::FieldsAre(Ge(free ? bounds.left : 0), Ge(bounds.top),
                                            Le(std::min(free ? 99 : advance, bounds.right)),
                                            Le(bounds.bottom)))
            << "code " << code;
    }
}

TEST_P(EveryFont, StandsOnItsLines) {
    // In "bold" the baseline is row 60, and capitals 40 high must begin at row 20.
    const int baseline = design.ascent;
    const int slack = design.name == "bold" || design.name == "euro" ? 1 : 0;
    for (const char code : capitals + digits + "bdhkl") {
        EXPECT_NEAR(glyph(code).box.top, baseline - design.capHeight, slack) << code;
    }
    // Unlike slack, this allows a deviation in one direction: a small letter may be one row
    // taller, but not shorter.
    const int point = design.name == "goth" || design.name == "scri" ? 1 : 0;
    for (const char code : std::string_view("acemnorsuxz")) {
        EXPECT_THAT(baseline - glyph(code).box.top,
                    AllOf(Ge(design.xHeight), Le(design.xHeight + point)))
            << code;
    }
    for (const char code : "HI" + smallLetters + std::string(design.descending)) {
        const bool descends = isAmong("gjpqy", code) || isAmong(design.descending, code);
        const int depth = design.name == "bold" && code == 'g' ? 11 : -design.descent;
        EXPECT_EQ(glyph(code).box.bottom, baseline + (descends ? depth : 0)) << code;
    }
}

TEST_P(EveryFont, BuildsAccentedLettersOnTheirBase) {
    // The base of each code from 128 on. 'i' loses its dot, and "lcom" shortens its Ö and Ü.
    constexpr std::string_view bases = "Cueaaaaceee...AAE..ooouuy.......a.ounN";
    // The first character stands for code 128 and the last for 165. A dot skips a code, but code
    // still has to advance with it.
    for (int code = 128; const char base : bases) {
        if (base != '.') {
            const Glyph accented = glyph(code);
            EXPECT_THAT(accented.segments, testing::IsSupersetOf(glyph(base).segments)) << code;
            EXPECT_GT(accented.segments.size(), glyph(base).segments.size()) << code;
        }
        ++code;
    }
}

TEST_P(EveryFont, RepeatsAFigureOnlyWhereThatIsMeant) {
    std::map<std::string_view, std::set<std::pair<int, int>>> twins{
        {"bold", {{'0', 'O'}, {'\'', '`'}}},
        {"euro", {{'I', 'l'}}},
        {"lcom", {{'a', 166}, {'o', 167}}},
        {"litt", {{'0', 'O'}}},
        {"sans", {{'I', 'l'}, {'\'', '`'}, {'i', 173}, {197, 215}}},
        {"simp", {{'I', 'l'}, {'I', '|'}}},
    };
    // These two codes share a figure in every font. The brackets also create an entry for fonts
    // without one above.
    twins[design.name].insert({155, 237});

    std::map<std::multiset<Point>, int> firstWithFigure;
    std::set<std::pair<int, int>> found;
    for (int code = '!'; code <= 254; ++code) {
        if (const auto [first, isNew] = firstWithFigure.emplace(glyph(code).ends, code); !isNew) {
            found.insert({first->second, code});
        }
    }
    EXPECT_EQ(found, twins[design.name]);
}

TEST(Fonts, HaveTheirFixedGlyphs) {
    struct Case {
        std::string_view font;
        int code;
        int advance;
        std::string_view strokes;
    };
    // Strokes are written as x0 y0 x1 y1 and compared as text, so their order and direction count
    // here.
    const std::vector<Case> cases{
        {"simp", 'I', 4, "0 14 0 35"},
        {"simp", 'A', 19, "16 35 8 14; 8 14 0 35; 3 28 13 28"},
        {"simp", '-', 22, "0 26 18 26"},
        {"simp", ';', 6,
         "1 21 0 22; 0 22 1 23; 1 23 2 22; 2 22 1 21; 2 34 1 35; 1 35 0 34; 0 34 1 33; 1 33 2 34; "
         "2 34 2 36; 2 36 1 38; 1 38 0 39"},
        {"euro", 'I', 6, "0 55 0 13"},
        {"euro", 'A', 37, "0 55 15 13; 15 13 31 55; 26 44 4 44"},
        {"euro", '-', 32, "0 37 21 37"},
        {"euro", ';', 12,
         "0 31 0 27; 0 27 2 27; 2 27 2 31; 2 31 0 31; 2 51 0 51; 0 51 0 55; 0 55 2 55; 2 51 2 60; "
         "2 60 0 63"},
        {"bold", 'I', 15, "0 60 0 20; 0 20 8 20; 8 20 8 60; 8 60 0 60"},
        {"bold", 'A', 36,
         "0 60 11 20; 11 20 17 20; 17 20 29 60; 29 60 23 60; 23 60 21 52; 21 52 8 52; 8 52 6 60; 6 "
         "60 0 60; 10 46 19 46; 19 46 14 30; 14 30 10 46"},
        {"bold", '-', 33, "0 45 0 35; 0 35 22 35; 22 35 22 45; 22 45 0 45"},
        {"bold", ';', 19,
         "6 60 6 53; 6 53 12 50; 12 50 12 60; 12 60 4 66; 4 66 6 60; 6 44 6 35; 6 35 12 35; 12 35 "
         "12 44; 12 44 6 44"},
        {"bold", 255, 40, ""},
        {"litt", 'I', 5, "0 3 2 3; 2 3 1 3; 1 3 1 9; 1 9 0 9; 0 9 2 9"},
        {"litt", 'A', 6, "0 9 0 5; 0 5 2 3; 2 3 4 5; 4 5 4 9; 4 9 4 6; 4 6 0 6"},
        {"litt", '-', 6, "0 6 4 6"},
        {"litt", ';', 5,
         "0 6 0 5; 0 5 1 5; 1 5 1 6; 1 6 0 6; 0 8 1 8; 1 8 1 9; 1 9 0 10; 1 9 0 9; 0 9 0 8"},
        {"litt", 'i', 5, "0 9 2 9; 2 9 1 9; 1 9 1 5; 1 5 0 5; 1 3 1 3"},
        {"litt", '"', 5, ""},
        {"trip", 'I', 10,
         "3 10 3 31; 4 11 4 30; 5 10 5 31; 0 10 8 10; 0 31 8 31; 1 10 3 11; 2 10 3 12; 6 10 5 12; "
         "7 10 5 11; 3 30 1 31; 3 29 2 31; 5 29 6 31; 5 30 7 31"},
    };
    for (const Case& c : cases) {
        const Glyph glyph = glyphOf(c.font, c.code);
        std::ostringstream strokes;
        // The gap is empty before the first segment and a semicolon after it, so a blank glyph
        // gives an empty text.
        for (const char* gap = ""; const auto [x0, y0, x1, y1] : glyph.segments) {
            strokes << std::exchange(gap, "; ") << x0 << ' ' << y0 << ' ' << x1 << ' ' << y1;
        }
        EXPECT_EQ(strokes.str(), c.strokes) << c.font << ' ' << c.code;
        EXPECT_EQ(glyph.advance, c.advance) << c.font << ' ' << c.code;
    }
}

TEST(Fonts, ShareFiguresOnTheirOwnBaselines) {
    const auto expectShared = [](std::string_view font, std::string_view source,
                                 std::string_view codes, int rowsUp = 0) {
        // Brings the source's baseline to that of the font. For '@' from "trip" in "bold" that is
        // 60 - 31 = 29 rows down, less the 9 rows up, so 20.
        const int rowsDown = tableOf(font).ascent - tableOf(source).ascent - rowsUp;
        for (const char code : codes) {
            EXPECT_EQ(glyphOf(font, code).segments, glyphOf(source, code, rowsDown).segments)
                << font << ' ' << code;
        }
    };
    for (const std::string_view font : {"goth", "lcom", "sans", "scri", "tscr"}) {
        expectShared(font, "simp", "#%<>{}@");
    }
    expectShared("trip", "simp", "#%<>{}");
    expectShared("scri", "simp", digits);
    expectShared("bold", "trip", "@", 9);
}

TEST(Fonts, DrawBoxesAndBlocksToTheirMeasures) {
    struct Case {
        std::string_view font;
        int above, below, lowerLevel, doubleWidth, blockWidth;
    };
    const std::vector<Case> cases{
        {"bold", 40, 9, 14, 21, 29}, {"euro", 43, 2, 17, 16, 31}, {"goth", 21, 7, 4, 10, 22},
        {"lcom", 21, 7, 5, 9, 17},   {"litt", 6, 1, 2, 2, 4},     {"sans", 21, 7, 5, 8, 16},
        {"scri", 21, 7, 5, 8, 15},   {"simp", 21, 7, 5, 8, 16},   {"trip", 21, 7, 4, 8, 16},
        {"tscr", 21, 7, 5, 8, 16},
    };
    constexpr int doubleUpright = 186;
    constexpr int level = 196;
    constexpr int fullBlock = 219;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font);
        // Moves the baseline to row 0, so that rows above it are negative.
        const auto fromBaseline = [&](int code) {
            return glyphOf(c.font, code, -tableOf(c.font).ascent);
        };
        EXPECT_THAT(fromBaseline(doubleUpright).box,
                    testing::FieldsAre(0, -c.above, c.doubleWidth, c.below));
        const Glyph line = fromBaseline(level);
        EXPECT_EQ(line.box.bottom, -c.lowerLevel);
        // A level line that ends at its advance meets the one in the next cell. "tscr" stops 2
        // short.
        EXPECT_EQ(line.advance - line.box.right, c.font == "tscr" ? 2 : 0);
        // One segment more than the width: 30 for the 29 of "bold".
        EXPECT_THAT(fromBaseline(fullBlock).segments, testing::SizeIs(c.blockWidth + 1));
    }
}

TEST(Litt, HasTheAdvancesThatLayOutTheHeader) {
    const std::map<int, int> others{{'!', 2}, {'%', 7}, {'\'', 4}, {'.', 4}, {'|', 3}};
    for (int code = ' '; code <= '~'; ++code) {
        const int usual = isAmong("\"():;>I[]filt", code) ? 5 : 6;
        EXPECT_EQ(glyphOf("litt", code).advance, others.contains(code) ? others.at(code) : usual)
            << static_cast<char>(code);
    }
}

TEST(Scri, JoinsItsSmallLettersOnOneRow) {
    // With an ascent of 37 this is 5 rows above the baseline. A letter that ends at its advance on
    // this row touches the next one, which starts at x = 0.
    constexpr int joiningRow = 32;
    for (const char code : "MNU" + smallLetters) {
        const Glyph glyph = glyphOf("scri", code);
        EXPECT_TRUE(glyph.ends.contains({glyph.advance, joiningRow})) << code;
        EXPECT_TRUE(isAmong(capitals, code) || glyph.ends.contains({0, joiningRow})) << code;
    }
}

TEST(Bold, ClosesEveryOutline) {
    for (int code = '!'; code <= 253; ++code) {
        const bool filled = (code >= 176 && code <= 178) || (code >= 219 && code <= 223) ||
                            code == 249 || code == 250;
        if (code != '@' && !filled) {
            const std::multiset<Point> ends = glyphOf("bold", code).ends;
            // On a closed outline, each corner is the end of one segment and the start of the
            // next, so it occurs an even number of times. In 'I', the point 0,60 occurs twice,
            // first and last.
            EXPECT_TRUE(std::ranges::all_of(ends, [&](Point p) { return ends.count(p) % 2 == 0; }))
                << "code " << code;
        }
    }
}

} // namespace

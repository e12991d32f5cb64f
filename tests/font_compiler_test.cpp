/*
 * Compiles short font sources and checks the figures, the listing and the error messages that come
 * out, then checks the arc fitting by itself and the finished program from a shell. The language
 * tests go through compile, which puts the tested text between a common source and a peer font. A
 * bad source ends the process, so those cases run as death tests.
 */
#include "font-compiler/arc.hpp"
#include "font-compiler/output.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace fontc;
using testing::ExitedWithCode;
using testing::HasSubstr;

/// The measures that a font must have, and every glyph but 'A' as a blank.
std::string commonText() {
    std::string text = "ascent = 30\ndescent = -7\nbearing = 3\nshape marked: mark at 1,0\n";
    for (int code = firstCode; code <= lastCode; ++code) {
        text += code == 'A' ? "" : "glyph " + glyphName(code) + ":\n";
    }
    return text;
}

Font compile(const std::string& text) {
    // The peer sets size to 9, so that peer.'A' drawn from a font with size 2 still gives 0,0>9,9:
    // a measure is taken from the font that the glyph belongs to.
    return buildFonts({parseSource("common.font", commonText()),
                       {parseSource("test.font", text),
                        parseSource("peer.font", "size = 9\nglyph 'A': 0,0 size,size")}})
        .front();
}

/// The advance of 'A', then its segments.
std::string glyphA(const std::string& text) {
    const Glyph glyph = compile(text).glyphs.at('A' - firstCode);
    std::ostringstream out;
    out << glyph.advance << ':';
    for (const auto [from, to] : glyph.figure) {
        out << ' ' << from.x << ',' << from.y << '>' << to.x << ',' << to.y;
    }
    return out.str();
}

TEST(FontLanguage, DrawsWhatItSays) {
    // Without an advance of its own, a glyph gets its rightmost x plus the bearing: 4 + 3 = 7 in
    // the first case. Transformations apply in the order written: 1,2 3,4 at 1,0 is 2,2 4,4, then
    // mirror 10 makes it 8,2 6,4, and flip 5 makes it 8,3 6,1.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"glyph 'A': 4,0 2,5 0,0; 1,1", "7: 4,0>2,5 2,5>0,0 1,1>1,1"},
        {"# a comment\r\nglyph 'A' advance 9: # more\r\n\n  0,0\r\n\t1,1", "9: 0,0>1,1"},
        {"glyph 'A' bearing 0: -1+2*h-1,-h\nh = 3", "4: 4,-3>4,-3"},
        {"glyph 'A' advance ''': '#'\nglyph '#': 1,1\nglyph ''' advance 8:", "8: 1,1>1,1"},
        {"glyph 'A': 1,2 3,4 at 1,0 mirror 10 flip 5", "11: 8,3>6,1"},
        {"glyph 'A': [-3,0; 1,1] flush", "7: 0,0>0,0 4,1>4,1"},
        {"glyph 'A': 0,0 1,0 across 3 to 6 down 2 to -3", "7: 0,0>1,0 3,0>4,0 0,-2>1,-2 3,-2>4,-2"},
        {"shape nib: 0,0 1,0\nglyph 'A': 0,0 0,4 2,6 with nib closed",
         "6: 0,0>0,4 0,4>2,6 1,0>1,4 1,4>3,6 0,0>1,0 2,6>3,6"},
        {"glyph 'A': 2,9 2,1 8,1 bars 2,1", "11: 0,0>8,0 0,9>4,9 4,2>8,2 0,0>0,9 4,2>4,9 8,0>8,2"},
        {"glyph 'A': 2,9 2,1 bars 0,0", "5: 2,9>2,1"},
        {"size = 2\nglyph 'A': peer.'A'", "12: 0,0>9,9"},
        {"bearing = 1\nshape mark: 2,2\nglyph 'A': marked", "4: 3,2>3,2"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(glyphA(text), expected) << text;
    }
}

TEST(FontLanguage, ListsGlyphsInCodeOrderFromTheTopOfTheCell) {
    // Rows are counted down from the ascent of 30, so y = -2 becomes 32 and y = 30 becomes 0. The
    // count of 224 covers the codes 32 to 255.
    const std::string listing =
        formatListing({compile("glyph 'A': 0,0 1,-2\nglyph 'Ø': 0,30\nglyph 'nbsp' advance 40:")});
    EXPECT_THAT(listing, testing::StartsWith("font test 224 30 -7\nglyph 32 3\n"));
    EXPECT_THAT(listing, HasSubstr("\nglyph 65 4 0 30 1 32\n"));
    EXPECT_THAT(listing, HasSubstr("\nglyph 157 3 0 0 0 0\n"));
    EXPECT_THAT(listing, testing::EndsWith("\nglyph 255 40\n"));
}

TEST(FontLanguageDeathTest, SaysWhereAndWhatIsWrong) {
    // Some cases sit just past a limit: 0,31 is one above the ascent, and 60,0 at 60,0 has numbers
    // that are each accepted but add up to 120.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"\nglyf 'A':", "test.font:2: expected 'NAME =', 'shape NAME' or 'glyph CHARACTER'"},
        {"shape 3d: 0,0", "test.font:1: 3d is not a name"},
        {"glyph '€':", "test.font:1: '€' is not a character of the fonts"},
        {"glyph 'A' 0,0", "test.font:1: expected ':', found 0,0"},
        {"glyph 'A': 0,0\n  1,1 stem", "test.font:2: unexpected stem"},
        {"glyph 'A': [0,0", "test.font:1: expected ']' before the end of 'A'"},
        {"glyph 'A': 0,0 at 3", "test.font:1: expected a point, found 3"},
        {"glyph 'A': 0,", "test.font:1: a number is missing"},
        {"glyph 'A':\nshape spare: stem", "test.font:2: unknown shape stem"},
        {"glyph 'A': 0,cap", "test.font:1: unknown measure cap"},
        {"glyph 'A': other.'A'", "test.font:1: unknown font in other.'A'"},
        {"glyph 'A': marked", "common.font:4: unknown shape mark (in test)"},
        {"shape a: 'A'\nglyph 'A': a", "test.font:2: shape a is defined by itself"},
        {"a = a+1", "test.font:1: measure a is defined by itself"},
        {"glyph 'B':\n\n", "test.font:2: 'A' is missing"},
        {"glyph 'A':\nglyph 'A':", "test.font:2: 'A' is given twice, first on line 1"},
        {"glyph 'A': 99999999999,0", "test.font:1: 99999999999 is out of range"},
        {"glyph 'A': 60,0 at 60,0", "test.font:1: the figure reaches out of range"},
        {"glyph 'A': 0,31", "test.font:1: the glyph rises above the ascent"},
        {"glyph 'A' advance 0:", "test.font:1: an advance of 0 is out of range"},
        {"descent = 7", "test.font:1: descent 7 is out of range"},
        {"glyph 'A': 0,0 across 0 to 9", "test.font:1: a step of 0 is out of range"},
        {"glyph 'A': 0,0 across 1 to 99 down 1 to -99", "test.font:1: the figure has too many"},
        {"glyph 'A': 0,0 (1,1) 2,2", "test.font:1: the corner of an arc lies in line"},
        {"glyph 'A': 0,0 3,3 bars 1,1", "test.font:1: bars must be level or upright"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_EXIT(compile(text), ExitedWithCode(1), HasSubstr(message)) << text;
    }
}

TEST(Arc, IsAnUnbrokenConvexChainCloseToItsEllipse) {
    for (int a = 4; a <= 20; ++a) {
        for (int b = 4; b <= 20; ++b) {
            SCOPED_TRACE(testing::Message() << a << " by " << b);
            // A level segment that ends where the arc begins lets the first fitted segment go
            // through the same join and turn checks as the others.
            Segment previous{{-1, b}, {0, b}};
            for (const Segment segment : fitArc({0, b}, {a, b}, {a, 0})) {
                const auto [x, y] = segment.to;
                ASSERT_TRUE(segment.from == previous.to);
                EXPECT_LE(turn(previous.to - previous.from, segment.to - segment.from), 0);
                // The hypot is 1 on the ellipse. Its error times the smaller radius is about a
                // distance in grid units, so a vertex may lie one unit off.
                EXPECT_LE(std::abs(std::hypot(1.0 * x / a, 1.0 * y / b) - 1) * std::min(a, b), 1);
                previous = segment;
            }
            EXPECT_TRUE((previous.to == Point{a, 0}));
        }
    }
}

TEST(Arc, IsTheSameMirroredOrReversed) {
    for (const Point corner : {Point{0, 7}, {0, 10}, {2, 7}, {-3, 12}}) {
        const Point end{9, corner.y};
        const Figure arc = fitArc({}, corner, end);
        // Equality is exact, so rounding must not favour one end or one side.
        EXPECT_TRUE(fitArc(end, corner, {}) == arc);
        for (const Point signs : {Point{-1, 1}, {1, -1}, {-1, -1}}) {
            EXPECT_TRUE(fitArc({}, corner * signs, end * signs) == reflected(arc, signs));
        }
    }
}

TEST(CompileFonts, LeavesItsOutputAloneWhenASourceIsBad) {
    namespace fs = std::filesystem;
    std::string name = testing::TempDir() + "penline-XXXXXX";
    // mkdtemp overwrites the X's in name itself, which the command below then uses as the folder.
    const fs::path folder = mkdtemp(name.data());
    const auto succeeds = [&](const char* source, const std::string& listing = "listing") {
        std::ofstream(folder / "test.font") << source;
        const std::string command =
            "cd '" + name + "' && '" COMPILE_FONTS "' tables " + listing + " common.font test.font";
        return std::system(command.c_str()) == 0;
    };
    std::ofstream(folder / "common.font") << commonText();

    // The order matters: the failing runs come first, because the good run leaves both files in
    // the folder, and their absence could no longer be checked.
    EXPECT_FALSE(succeeds("glyph 'A': stem"));
    EXPECT_FALSE(fs::exists(folder / "tables") || fs::exists(folder / "listing"));
    EXPECT_FALSE(succeeds("glyph 'A': 0,0", "no-such-folder/listing"));
    EXPECT_TRUE(succeeds("glyph 'A': 0,0"));
    EXPECT_TRUE(fs::exists(folder / "tables") && fs::exists(folder / "listing"));
    fs::remove_all(folder);
}

} // namespace

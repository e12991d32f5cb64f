/*
 * Imports small fonts from lists written in the tests and looks at what the result holds: which
 * values were copied, which lists are shared between copies, and how far the lists were read.
 * Where an entry is missing, the import must stop the process with a message, so those cases run
 * as death tests and match the text it prints.
 */
#include "penline/penline.hpp"

#include <gmock/gmock.h>

#include <csignal>

namespace {

using namespace penline;
using testing::ElementsAre;
using testing::FieldsAre;
using Values = std::vector<std::int32_t>;

Values coordinates(const StrokeGlyph& glyph) {
    Values values;
    for (const auto [x, y] : glyph.points.view()) {
        values.insert(values.end(), {x, y});
    }
    return values;
}

TEST(Import, CopiesAllButTheNameUpToTheGlyphCount) {
    const Text name = "demo";
    Values advances{7, 9, 11};
    Values strokes{1, 2, 3, 4, 5, 6, 7, 8};
    // The count passed below is 2, so the third table and the advance of 11 must not turn up.
    // Zeroing the lists after the import would show in the glyphs if the font still referred to
    // them.
    const std::vector<StrokeTable> tables{{}, strokes, strokes};
    const StrokeFont font = importFontData(name, 5, 2, 30, -7, advances, Values{0, 8, 8}, tables);
    advances.assign(advances.size(), 0);
    strokes.assign(strokes.size(), 0);

    // The same address means that the name is not copied, so its text must outlive the font.
    EXPECT_EQ(font.name.data(), name.data());
    EXPECT_THAT(font, FieldsAre(name, 5, 2, 30, -7, testing::_));
    ASSERT_THAT(font.glyphs.view(),
                ElementsAre(FieldsAre(7, 0, 0, testing::_), FieldsAre(9, 8, 4, testing::_)));
    EXPECT_THAT(coordinates(font.glyphs.view()[1]), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST(Import, ReadsNoListForAFontWithoutGlyphs) {
    for (const std::int32_t count : {0, -3}) {
        const StrokeFont font = importFontData("none", 0, count, 9, 2, {}, {}, {});
        EXPECT_EQ(font.glyphCount, count);
        EXPECT_TRUE(font.glyphs.view().empty());
    }
}

TEST(Import, GoesByTheValueCountAndNotByTheLength) {
    struct Case {
        std::int32_t valueCount;
        std::int32_t pointCount;
        Values coordinates;
    };
    // Five values give 5 / 2 = 2 points by count, yet three pairs are read, since the third starts
    // at index 4. For -3 the division gives -1 and nothing is read.
    for (const Case& c : {Case{4, 2, {1, 2, 3, 4}}, {5, 2, {1, 2, 3, 4, 5, 6}}, {-3, -1, {}}}) {
        SCOPED_TRACE(c.valueCount);
        const StrokeGlyph glyph = importGlyphData(1, c.valueCount, Values{1, 2, 3, 4, 5, 6, 7, 8});
        EXPECT_EQ(glyph.valueCount, c.valueCount);
        EXPECT_EQ(glyph.pointCount, c.pointCount);
        EXPECT_EQ(coordinates(glyph), c.coordinates);
    }
}

TEST(Import, CopiesShareTheirListsButSeparateImportsDoNot) {
    const Values strokes{2, 5, 2, 30};
    const auto import = [&] {
        return importFontData("demo", 0, 1, 9, -2, Values{6}, Values{4},
                              std::vector<StrokeTable>{strokes});
    };
    const auto points = [](const StrokeFont& font) {
        return font.glyphs.view()[0].points.view().data();
    };
    StrokeFont original = import();
    const StrokeFont copy = original;
    EXPECT_EQ(copy.glyphs.view().data(), original.glyphs.view().data());

    // Replacing the original must leave the copy's strokes alive.
    original = import();
    EXPECT_NE(points(original), points(copy));
    EXPECT_EQ(coordinates(copy.glyphs.view()[0]), strokes);
}

TEST(ImportDeathTest, StopsAtTheFirstMissingEntry) {
    const Values two{0, 0};
    const std::vector<StrokeTable> tables(2);
    const auto stopsAt = [](const std::string& index) {
        return R"(import\.cpp\([0-9]+:[0-9]+\) Index )" + index + R"( is out of range 0\.\.<)" +
               index;
    };
    EXPECT_DEATH(importFontData("", 0, 2, 9, -2, Values{0}, two, tables), stopsAt("1"));
    EXPECT_DEATH(importFontData("", 0, 2, 9, -2, two, Values{0}, tables), stopsAt("1"));
    EXPECT_DEATH(importFontData("", 0, 2, 9, -2, two, two, {}), stopsAt("0"));
    EXPECT_DEATH(importGlyphData(1, 8, Values{1, 2, 3, 4}), stopsAt("4"));
    EXPECT_DEATH(importGlyphData(1, 5, Values{1, 2, 3, 4, 5}), stopsAt("5"));
}

TEST(IndexDeathTest, NamesTheAccessInOneLineAndTraps) {
    // Which of the two signals a trap raises depends on the processor.
    const auto trapped = [](int status) {
        return testing::KilledBySignal(SIGILL)(status) || testing::KilledBySignal(SIGTRAP)(status);
    };
    // The pattern expects the access on the very next line, so the two must stay together.
    const std::string line = R"(^[^ ]*import_test\.cpp\()" + std::to_string(__LINE__ + 1);
    EXPECT_EXIT(at(Values(3), -1), trapped, line + ":[0-9]+\\) Index -1 is out of range 0..<3\n$");
}

} // namespace

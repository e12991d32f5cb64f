/*
 * Works out definitions directly from their words, without a syntax tree. `buildFont` looks up
 * what a font needs and passes it to `measureOf`, `shapeOf` or `glyphOf`, which take the words in
 * order through a `Reader`. A name met on the way goes through `follow`, which links a new reader
 * to the current one, so nested definitions are nested calls. Results are not kept: a definition
 * is read again at each use, and a common one can come out differently in another font.
 */
#include "font-compiler/font.hpp"

#include "font-compiler/arc.hpp"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>

namespace fontc {
namespace {

/// Generous for any glyph, and small enough that no sum overflows and no slip runs for ever.
constexpr int largestNumber = 99;
constexpr std::size_t mostSegments = 2000;

/// Works through the words of one definition, as it is meant in one font.
struct Reader {
    // `isBeingRead` compares sources and definitions by address, so the family has to stay in
    // place while it is read.
    const Family& family;
    const Source& font;
    const Definition& definition;
    const Reader* caller = nullptr; ///< The reader that came upon this definition's name.
    std::size_t wordsTaken = 0;
};

// Definitions refer to one another, so these functions are mutually recursive. The first three
// work on a copy of the reader; `readFigure` moves the caller's own position on.
int measureOf(Reader reader);
Figure shapeOf(Reader reader);
Glyph glyphOf(Reader reader);
Figure readFigure(Reader& reader);

// Words

/// Fails at the word that was taken last.
[[noreturn]] void fail(const Reader& reader, const std::string& problem) {
    const auto& [path, name, body] = reader.definition;
    const int line = reader.wordsTaken == 0 ? name.line : body[reader.wordsTaken - 1].line;
    // A common definition may fail in one font and work in another, so the message says which font
    // it was.
    const bool isCommon = path == reader.family.common.path;
    fontc::fail(path, line, isCommon ? problem + " (in " + reader.font.name + ")" : problem);
}

/// The next word, which is empty at the end of the definition.
std::string_view peek(const Reader& reader) {
    const std::vector<Word>& body = reader.definition.body;
    return reader.wordsTaken < body.size() ? body[reader.wordsTaken].text : std::string_view();
}

std::string take(Reader& reader, const std::string& expected) {
    if (peek(reader).empty()) {
        fail(reader, "expected " + expected + " before the end of " + reader.definition.name.text);
    }
    return reader.definition.body[reader.wordsTaken++].text;
}

bool accept(Reader& reader, std::string_view word) {
    const bool found = peek(reader) == word;
    reader.wordsTaken += found ? 1 : 0;
    return found;
}

void expect(Reader& reader, const std::string& word) {
    if (const std::string found = take(reader, "'" + word + "'"); found != word) {
        fail(reader, "expected '" + word + "', found " + found);
    }
}

void expectEnd(Reader& reader) {
    if (!peek(reader).empty()) {
        // Taking the word moves the position, so `fail` reports the line of this word and not of
        // the one before.
        fail(reader, "unexpected " + take(reader, "a word"));
    }
}

// Names

using Kind = Definitions Source::*;

const Definition* find(const Family& family, const Source& font, Kind kind, std::string_view name) {
    // The font's own definition comes first, and so hides a common one of the same name.
    for (const Source* source : {&font, &family.common}) {
        if (const auto entry = (source->*kind).find(name); entry != (source->*kind).end()) {
            return &entry->second;
        }
    }
    return nullptr;
}

// Goes up the chain of callers. The font has to match as well, because a common definition may
// borrow its own namesake from another font without going round in a circle.
bool isBeingRead(const Reader* reader, const Source& font, const Definition& definition) {
    return reader != nullptr && ((&reader->font == &font && &reader->definition == &definition) ||
                                 isBeingRead(reader->caller, font, definition));
}

/// A reader for what `name` or `font.name` refers to.
Reader follow(const Reader& reader, Kind kind, const std::string& noun, const std::string& word) {
    const Source* font = &reader.font;
    std::string name = word;
    // A dot sets off a font only if it stands before the quote. In `'.'` the quote is at 0 and the
    // dot at 1, so the dot belongs to the glyph. Without a quote, any dot counts.
    if (const std::size_t dot = word.find('.'); dot < word.find('\'')) {
        const auto other =
            std::ranges::find(reader.family.fonts, word.substr(0, dot), &Source::name);
        if (other == reader.family.fonts.end()) {
            fail(reader, "unknown font in " + word);
        }
        // Names are looked up in the other font from here on, so a borrowed definition uses the
        // measures of its own font.
        font = &*other;
        name = word.substr(dot + 1);
    }
    const Definition* definition = find(reader.family, *font, kind, name);
    if (definition == nullptr) {
        fail(reader, "unknown " + noun + " " + word);
    }
    if (isBeingRead(&reader, *font, *definition)) {
        fail(reader, noun + " " + word + " is defined by itself");
    }
    return {reader.family, *font, *definition, &reader};
}

bool namesGlyph(std::string_view word) {
    return word.find('\'') != std::string_view::npos;
}

Glyph readGlyphName(Reader& reader) {
    const std::string word = take(reader, "a glyph");
    return glyphOf(follow(reader, &Source::glyphs, "glyph", word));
}

Figure readShapeName(Reader& reader) {
    if (namesGlyph(peek(reader))) {
        return readGlyphName(reader).figure;
    }
    const std::string word = take(reader, "a shape");
    return shapeOf(follow(reader, &Source::shapes, "shape", word));
}

// Numbers

/// The value of digits, of a measure's name, or of sums, differences and products of these.
int evaluate(const Reader& reader, std::string_view text) {
    if (text.empty()) {
        fail(reader, "a number is missing");
    }
    int value = 0;
    // Sums are split before products, so `*` binds tighter, and at the last sign, so they group
    // from the left: `10-4-3` gives 6 - 3 = 3, where the first sign would give 10 - 1 = 9. A
    // leading sign has 0 on its left.
    if (const std::size_t sign = text.find_last_of("+-"); sign != std::string_view::npos) {
        const int left = sign == 0 ? 0 : evaluate(reader, text.substr(0, sign));
        const int right = evaluate(reader, text.substr(sign + 1));
        value = text[sign] == '+' ? left + right : left - right;
    } else if (const std::size_t times = text.find('*'); times != std::string_view::npos) {
        const int left = evaluate(reader, text.substr(0, times));
        value = left * evaluate(reader, text.substr(times + 1));
    } else if (text.find_first_not_of("0123456789") == std::string_view::npos) {
        value = largestNumber + 1; // Stays if the digits are too many for an int.
        std::from_chars(text.data(), text.data() + text.size(), value);
    } else {
        value = measureOf(follow(reader, &Source::measures, "measure", std::string(text)));
    }
    // Partial results pass through here too, so a product has factors of at most 99 and cannot
    // overflow. It also means that `60+60-50` fails at 120, although the whole would be 70.
    if (std::abs(value) > largestNumber) {
        fail(reader, std::string(text) + " is out of range");
    }
    return value;
}

int readNumber(Reader& reader) {
    return evaluate(reader, take(reader, "a number"));
}

int readStep(Reader& reader) {
    const int step = readNumber(reader);
    // `applyOperation` divides by the step, so zero must not get through.
    if (step < 1) {
        fail(reader, "a step of " + std::to_string(step) + " is out of range");
    }
    expect(reader, "to");
    return step;
}

bool isPoint(std::string_view word) {
    return word.find(',') != std::string_view::npos && !namesGlyph(word);
}

Point readPoint(Reader& reader) {
    const std::string word = take(reader, "a point");
    if (!isPoint(word)) {
        fail(reader, "expected a point, found " + word);
    }
    const std::size_t comma = word.find(',');
    return {evaluate(reader, word.substr(0, comma)), evaluate(reader, word.substr(comma + 1))};
}

// Figures

/// Points joined by straight lines, or by an arc where a corner in parentheses stands between two.
Figure readPath(Reader& reader) {
    Figure path;
    Point from = readPoint(reader);
    while (isPoint(peek(reader)) || peek(reader) == "(") {
        std::optional<Point> corner;
        if (accept(reader, "(")) {
            corner = readPoint(reader);
            expect(reader, ")");
        }
        const Point to = readPoint(reader);
        // `fitArc` needs a real triangle. The product is also zero when two of the points
        // coincide, so that fails here too.
        if (corner && turn(*corner - from, to - from) == 0) {
            fail(reader, "the corner of an arc lies in line with its ends");
        }
        append(path, corner ? fitArc(from, *corner, to) : Figure{{from, to}});
        from = to;
    }
    // A lone point becomes a segment of no length, so it still counts as a point of a nib or as a
    // dot for `outlined`.
    return path.empty() ? Figure{{from, from}} : path;
}

Figure readSweep(Reader& reader, const Figure& skeleton) {
    const Figure nib = readShapeName(reader);
    Figure stroke = swept(skeleton, nib);
    if (accept(reader, "closed")) {
        append(stroke, endCaps(skeleton, nib));
    }
    return stroke;
}

Figure readBars(Reader& reader, const Figure& lines) {
    const Point reach = readPoint(reader);
    const auto slopes = [](Segment s) { return s.from.x != s.to.x && s.from.y != s.to.y; };
    if (std::ranges::any_of(lines, slopes)) {
        fail(reader, "bars must be level or upright");
    }
    // With no reach, `outlined` would cover no cells and return nothing, so the lines themselves
    // are kept.
    if (reach == Point{}) {
        return lines;
    }
    if (reach.x < 1 || reach.y < 1) {
        fail(reader, "the size of the bars is out of range");
    }
    return outlined(lines, reach);
}

/// Changes the figure as the next word says. False if that word is no operation.
bool applyOperation(Reader& reader, Figure& figure) {
    const auto [low, high] = bounds(figure);
    // As many copies as fit, and at least one. With the right edge at 10, `across 15 to 60` has
    // room for 50, which makes 1 + 50 / 15 = 4 copies, the last ending at 55.
    const auto copies = [](int room, int step) { return 1 + std::max(room, 0) / step; };
    if (accept(reader, "at")) {
        figure = moved(figure, readPoint(reader));
    } else if (accept(reader, "flush")) {
        figure = moved(figure, {-low.x, 0});
    } else if (accept(reader, "mirror")) {
        // The number is twice the place of the axis: `mirror 10` takes an x of 3 to -3 + 10 = 7.
        figure = moved(reflected(figure, {-1, 1}), {readNumber(reader), 0});
    } else if (accept(reader, "flip")) {
        figure = moved(reflected(figure, {1, -1}), {0, readNumber(reader)});
    } else if (accept(reader, "across")) {
        const int step = readStep(reader);
        figure = repeated(figure, {step, 0}, copies(readNumber(reader) - high.x, step));
    } else if (accept(reader, "down")) {
        const int step = readStep(reader);
        figure = repeated(figure, {0, -step}, copies(low.y - readNumber(reader), step));
    } else if (accept(reader, "with")) {
        figure = readSweep(reader, figure);
    } else if (accept(reader, "bars")) {
        figure = readBars(reader, figure);
    } else {
        // No word has been taken, so the caller still finds the `;`, the `]` or the end.
        return false;
    }
    return true;
}

void checkSize(const Reader& reader, const Figure& figure) {
    // This runs after each operation and each piece, so the next one starts from small coordinates
    // and its sums stay small.
    const auto [low, high] = bounds(figure);
    if (std::max({-low.x, -low.y, high.x, high.y}) > largestNumber) {
        fail(reader, "the figure reaches out of range");
    }
    if (figure.size() > mostSegments) {
        fail(reader, "the figure has too many segments");
    }
}

/// A path, a name or a figure in brackets, and the operations that follow it.
Figure readPiece(Reader& reader) {
    Figure piece;
    if (accept(reader, "[")) {
        piece = readFigure(reader);
        expect(reader, "]");
    } else {
        piece = isPoint(peek(reader)) ? readPath(reader) : readShapeName(reader);
    }
    // Operations apply from left to right and to this piece alone: `a ; b at 1,0` moves only `b`,
    // and moving both takes brackets.
    while (applyOperation(reader, piece)) {
        checkSize(reader, piece);
    }
    return piece;
}

Figure readFigure(Reader& reader) {
    Figure figure;
    do {
        append(figure, readPiece(reader));
        checkSize(reader, figure);
    } while (accept(reader, ";"));
    return figure;
}

// Definitions

int measureOf(Reader reader) {
    const int value = readNumber(reader);
    expectEnd(reader);
    return value;
}

Figure shapeOf(Reader reader) {
    expect(reader, ":");
    Figure figure = peek(reader).empty() ? Figure() : readFigure(reader);
    expectEnd(reader);
    return figure;
}

Glyph glyphOf(Reader reader) {
    Glyph glyph;
    const bool hasAdvance = accept(reader, "advance");
    if (hasAdvance) {
        glyph.advance =
            namesGlyph(peek(reader)) ? readGlyphName(reader).advance : readNumber(reader);
    } else {
        glyph.advance =
            accept(reader, "bearing") ? readNumber(reader) : evaluate(reader, "bearing");
    }
    // `shapeOf` reads on in a copy, so the errors below point to the words before the colon, or to
    // the name.
    glyph.figure = shapeOf(reader);
    const Box box = bounds(glyph.figure);
    // A bearing is the space right of the figure: with the edge at 40 and a bearing of 8, the
    // advance is 48. An empty figure has its edge at 0.
    if (!hasAdvance) {
        glyph.advance += box.high.x;
    }
    if (glyph.advance < 1) {
        fail(reader, "an advance of " + std::to_string(glyph.advance) + " is out of range");
    }
    if (box.high.y > evaluate(reader, "ascent")) {
        fail(reader, "the glyph rises above the ascent");
    }
    return glyph;
}

Font buildFont(const Family& family, const Source& source) {
    const auto require = [&](Kind kind, const std::string& name) {
        const Definition* definition = find(family, source, kind, name);
        if (definition == nullptr) {
            fontc::fail(source.path, source.lastLine, name + " is missing");
        }
        return Reader{family, source, *definition};
    };
    const auto signedMeasure = [&](const std::string& name, int sign) {
        const Reader reader = require(&Source::measures, name);
        const int value = measureOf(reader);
        // Zero and the wrong sign both fail: a descent of -12 gives 12 here, and one of 12 gives
        // -12.
        if (value * sign <= 0) {
            fail(reader, name + " " + std::to_string(value) + " is out of range");
        }
        return value;
    };
    Font font{source.name, signedMeasure("ascent", 1), signedMeasure("descent", -1), {}};

    // A slip in a definition that no glyph uses yet is still a slip.
    for (const auto& [name, definition] : source.measures) {
        measureOf({family, source, definition});
    }
    for (const auto& [name, definition] : source.shapes) {
        shapeOf({family, source, definition});
    }

    // The optional glyph has to be in the font's own source to extend the range; one in the common
    // source is not enough.
    const int last = source.glyphs.contains(glyphName(optionalCode)) ? optionalCode : lastCode;
    for (int code = firstCode; code <= last; ++code) {
        // A glyph's place in the list stands for its code, so a missing one is an error and not a
        // gap.
        font.glyphs.push_back(glyphOf(require(&Source::glyphs, glyphName(code))));
    }
    return font;
}

} // namespace

std::vector<Font> buildFonts(const Family& family) {
    std::vector<Font> fonts;
    fonts.reserve(family.fonts.size());
    for (const Source& source : family.fonts) {
        fonts.push_back(buildFont(family, source));
    }
    return fonts;
}

} // namespace fontc

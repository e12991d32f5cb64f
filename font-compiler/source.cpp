/*
 * Cuts a font's text into lines, the lines into words, and the words into statements, which are
 * then filed as measures, shapes or glyphs. Bodies are kept as plain words and not checked here.
 * `glyphName` links codes to quoted characters, and the parser accepts as glyph names just what it
 * returns. Each error ends the program through `fail`, so a returned `Source` has no statement
 * left out.
 */
#include "font-compiler/source.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace fontc {
namespace {

/// Codes 127 to 254: code page 437, but for the slashed letters at 155 and 157.
constexpr int firstUpperCode = 127;
// A character's place gives its code, so adding or removing one shifts all codes after it. The
// characters take differing numbers of bytes and can't be indexed directly.
constexpr std::string_view upperCharacters = "⌂"
                                             "ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜø£Ø₧ƒ"
                                             "áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
                                             "└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
                                             "αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■";

constexpr std::string_view blanks = " \t\r";
constexpr std::string_view punctuation = ":;=()[]";
constexpr char commentMark = '#';
constexpr char quote = '\'';

/// The first UTF-8 character of a text that is not empty.
std::string_view firstCharacter(std::string_view text) {
    const auto continues = [](unsigned char byte) { return (byte & 0xC0U) == 0x80U; };
    // The first byte is taken whatever it is, which is why the text must not be empty. Bytes whose
    // top bits are 10 belong to the same character: "é" is C3 A9, and A9 continues it.
    return {text.begin(), std::find_if_not(text.begin() + 1, text.end(), continues)};
}

bool isAmong(std::string_view set, char character) {
    return set.find(character) != std::string_view::npos;
}

/// The length of the word that a text starts with. Any character may stand between quotes.
std::size_t wordLength(std::string_view text) {
    // Punctuation needs no blanks around it: "a=b" is three words.
    if (isAmong(punctuation, text.front())) {
        return 1;
    }
    std::size_t length = 0;
    while (length < text.size() && text[length] != commentMark && !isAmong(blanks, text[length]) &&
           !isAmong(punctuation, text[length])) {
        if (text[length] == quote) {
            // The search skips the character after the opening quote, so ''' is one word of three
            // bytes and '#' starts no comment. Without a closing quote, the word runs to the end
            // of the line.
            length = std::min(text.find(quote, length + 2), text.size() - 1);
        }
        ++length;
    }
    return length;
}

void appendWords(std::vector<Word>& words, std::string_view text, int line) {
    // Testing for comments and blanks here keeps `wordLength` from returning 0, which would make
    // this loop endless.
    while (!text.empty() && text.front() != commentMark) {
        if (isAmong(blanks, text.front())) {
            text.remove_prefix(1);
        } else {
            words.push_back({std::string(text.substr(0, wordLength(text))), line});
            text.remove_prefix(words.back().text.size());
        }
    }
}

bool isName(std::string_view word) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto belongs = [&](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || isDigit(c);
    };
    return !word.empty() && !isDigit(word.front()) && std::ranges::all_of(word, belongs);
}

// Compares whole names, quotes included, so 'nbsp' passes although it holds more than one
// character.
bool isGlyphName(std::string_view word) {
    for (int code = firstCode; code <= optionalCode; ++code) {
        if (word == glyphName(code)) {
            return true;
        }
    }
    return false;
}

/// Files one statement's words under its kind and name.
void define(Source& source, const std::vector<Word>& words) {
    const int line = words.front().line;
    const std::string& first = words.front().text;
    // The equals sign is tested before the keywords, so "shape = 3" defines a measure called
    // shape.
    const bool isMeasure = words.size() >= 2 && words[1].text == "=";
    if (!isMeasure && (words.size() < 2 || (first != "shape" && first != "glyph"))) {
        fail(source.path, line, "expected 'NAME =', 'shape NAME' or 'glyph CHARACTER'");
    }
    const bool isGlyph = !isMeasure && first == "glyph";
    const Word& name = words[isMeasure ? 0 : 1];
    if (isGlyph ? !isGlyphName(name.text) : !isName(name.text)) {
        fail(source.path, line,
             name.text + (isGlyph ? " is not a character of the fonts" : " is not a name"));
    }
    Definitions& figures = isGlyph ? source.glyphs : source.shapes;
    // Either way the body starts at the third word, after "NAME =" or after the keyword and the
    // name. The three maps are separate, so a measure and a shape may share a name. On a
    // duplicate, `try_emplace` keeps the old entry, whose line the error then reports.
    const auto [entry, isNew] =
        (isMeasure ? source.measures : figures)
            .try_emplace(name.text,
                         Definition{source.path, name, {words.begin() + 2, words.end()}});
    if (!isNew) {
        fail(source.path, line,
             name.text + " is given twice, first on line " +
                 std::to_string(entry->second.name.line));
    }
}

} // namespace

Source parseSource(const std::string& path, std::string_view text) {
    Source source{path, std::filesystem::path(path).stem().string(), 0, {}, {}, {}};
    if (!isName(source.name)) {
        fail(path, 1, "the file's name is not a name for a font");
    }
    // A statement starts at the left edge, and goes on over the indented lines that follow it.
    std::vector<std::vector<Word>> statements(1);
    // Runs at least once, so an empty text has one line, while a newline at the very end adds
    // none. `lastLine` doubles as the running line number.
    do {
        const std::string_view line = text.substr(0, text.find('\n'));
        // The last line may lack a newline, and removing more than the text holds would be
        // undefined.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        // Blank lines and comments at the left edge start nothing, so they may stand inside a
        // statement.
        if (!line.empty() && !isAmong(blanks, line.front()) && line.front() != commentMark) {
            statements.emplace_back();
        }
        appendWords(statements.back(), line, ++source.lastLine);
    } while (!text.empty());
    for (const std::vector<Word>& words : statements) {
        // The first list takes indented words that precede any statement, and is empty if there
        // are none.
        if (!words.empty()) {
            define(source, words);
        }
    }
    return source;
}

std::string glyphName(int code) {
    if (code == optionalCode) {
        return "'nbsp'"; // The no-break space itself could not be told from the space.
    }
    // These codes are ASCII, one byte each. Code 39 gives three quotes in a row, which
    // `wordLength` reads as one word.
    if (code < firstUpperCode) {
        return {quote, static_cast<char>(code), quote};
    }
    std::string_view rest = upperCharacters;
    // Steps over whole characters: code 127 skips none, and 129 skips two to reach "ü".
    for (int skipped = firstUpperCode; skipped < code; ++skipped) {
        rest.remove_prefix(firstCharacter(rest).size());
    }
    return quote + std::string(firstCharacter(rest)) + quote;
}

void fail(std::string_view path, int line, std::string_view problem) {
    std::cerr << path << ':' << line << ": " << problem << '\n';
    // Destructors of the callers' local objects don't run.
    std::exit(EXIT_FAILURE);
}

} // namespace fontc

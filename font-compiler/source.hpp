// A font source, cut into definitions and those into words.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace fontc {

/// Every font has the codes from `firstCode` to `lastCode`, and may have `optionalCode`.
constexpr int firstCode = 32;
constexpr int lastCode = 254;
constexpr int optionalCode = 255;

struct Word {
    std::string text;
    int line = 0;
};

/// A measure, a shape or a glyph. It stays in words until a font is built, because a definition of
/// the common source means something else in each font.
struct Definition {
    std::string path;
    Word name;
    std::vector<Word> body;
};

/// By name. A glyph's name is its character in single quotes.
using Definitions = std::map<std::string, Definition, std::less<>>;

struct Source {
    std::string path;
    std::string name; ///< The file's name without its extension.
    int lastLine = 0;
    Definitions measures;
    Definitions shapes;
    Definitions glyphs;
};

Source parseSource(const std::string& path, std::string_view text);

/// The name of the glyph with a code from `firstCode` to `optionalCode`.
std::string glyphName(int code);

/// Writes "path:line: problem" to standard error, and ends the program with status 1.
[[noreturn]] void fail(std::string_view path, int line, std::string_view problem);

} // namespace fontc

// Gives the definitions of the sources their meaning. viewer/fonts/README.md explains the language.
#pragma once

#include "font-compiler/figure.hpp"
#include "font-compiler/source.hpp"

namespace fontc {

struct Glyph {
    int advance = 0;
    Figure figure;
};

struct Font {
    std::string name;
    int ascent = 0;
    int descent = 0;
    std::vector<Glyph> glyphs; ///< From `firstCode` on.
};

/// The sources that are compiled together. A font may borrow from the others by name, and has
/// every definition of the common source that it does not make itself.
struct Family {
    Source common;
    std::vector<Source> fonts;
};

/// Builds the fonts in their order, or fails at the first thing that is wrong.
std::vector<Font> buildFonts(const Family& family);

} // namespace fontc

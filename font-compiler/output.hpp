// The built fonts as text. In both forms y is counted down from the top of the character cell.
#pragma once

#include "font-compiler/font.hpp"

namespace fontc {

/// C++ that defines the array `fontTables`, for a file that has declared the record `FontTable`.
std::string formatTables(const std::vector<Font>& fonts);

/// For each font the line "font NAME GLYPH_COUNT ASCENT DESCENT", and after it for each glyph the
/// line "glyph CODE ADVANCE X0 Y0 X1 Y1 ...".
std::string formatListing(const std::vector<Font>& fonts);

} // namespace fontc

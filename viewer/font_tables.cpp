/*
 * Exposes the included tables as a read-only view, without copying them.
 */
#include "viewer/font_tables.hpp"

namespace viewer {
namespace {
#include "font-tables.inc"
} // namespace

std::span<const FontTable> builtInFontTables() {
    return fontTables;
}

} // namespace viewer

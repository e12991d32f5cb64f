#pragma once

#include "viewer/state.hpp"

namespace viewer {

/// Draws the sample, the glyph sheet, the header, the rules and the edit tag on a cleared frame.
void drawScreen(const State& state);

} // namespace viewer

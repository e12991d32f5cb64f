#pragma once

#include "penline/penline.hpp"

#include <vector>

namespace viewer {

/// All that the viewer knows. `main` owns it.
struct State {
    penline::WindowRecord window;
    std::vector<penline::StrokeFont> fonts; ///< Entry k has `listPosition` k.
    penline::StrokeFont headerFont;
    penline::StrokeFont selectedFont;
    penline::DrawStyle style;      ///< Of the sample and the glyph sheet.
    std::int32_t scrollOffset = 0; ///< In pixels, positive downward, without bounds.
};

/// Builds the font list, and the state of the first frame.
State startState();

} // namespace viewer

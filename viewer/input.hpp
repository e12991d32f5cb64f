// The input steps of a frame. Each acts on what raylib found at the end of the frame before.
#pragma once

#include "viewer/state.hpp"

namespace viewer {

void followResize(State& state);
void applyKeys(State& state);
void applyWheel(State& state);
void applyDrag(State& state);

} // namespace viewer

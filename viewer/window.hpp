#pragma once

#include "penline/penline.hpp"

namespace viewer {

/// The window as it is asked for. In full screen it keeps this size, whatever the screen's.
constexpr penline::WindowRecord requestedWindow{"line-segment fonts demo", 1920, 1080};

/// Opens the window in full screen. False if no window can be had.
bool openWindow();

} // namespace viewer

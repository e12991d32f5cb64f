/*
 * Opens the window, then switches it to full screen and caps the frame rate.
 */
#include "viewer/window.hpp"

namespace viewer {

bool openWindow() {
    constexpr int framesPerSecond = 30;
    // raylib applies these flags in `InitWindow`, so they are set before it.
    SetConfigFlags(FLAG_WINDOW_RESIZABLE | FLAG_VSYNC_HINT | FLAG_WINDOW_HIGHDPI);
    InitWindow(requestedWindow.width, requestedWindow.height, requestedWindow.title);
    if (!IsWindowReady()) {
        return false;
    }
    ToggleFullscreen();
    SetTargetFPS(framesPerSecond);
    return true;
}

} // namespace viewer

/*
 * Runs the viewer: each pass of the loop applies input to the one state, then draws it.
 */
#include "viewer/drawing.hpp"
#include "viewer/input.hpp"
#include "viewer/state.hpp"
#include "viewer/window.hpp"

#include <cstdlib>
#include <iostream>

int main() {
    if (!viewer::openWindow()) {
        std::cerr << "penline-viewer: cannot open a window\n";
        return EXIT_FAILURE;
    }
    viewer::State state = viewer::startState();

    while (!WindowShouldClose()) {
        // Must run before `drawScreen`, which places the header and the edit tag by the window's
        // width.
        viewer::followResize(state);
        viewer::applyKeys(state);
        viewer::applyWheel(state);
        viewer::applyDrag(state);

        BeginDrawing();
        ClearBackground(BLACK);
        viewer::drawScreen(state);
        EndDrawing();
    }

    CloseWindow();
    return EXIT_SUCCESS;
}

#pragma once

#include <raylib.h>

#include <SDL.h>

#include <set>

namespace platform {

/// What happened between two polls. Nothing is lost to a slow frame: a key counts even if it is up
/// again, and wheel movements add up.
struct Input {
    bool closeRequested = false;
    bool resized = false;
    std::set<int> pressedKeys; ///< As `KeyboardKey`s.
    Vector2 wheel{};           ///< In notches, positive towards the left and the top of a page.
};

void record(Input& input, const SDL_Event& event);

/// The vertical movement of the wheel, unless the horizontal one is larger.
float wheelMove(const Input& input);

} // namespace platform

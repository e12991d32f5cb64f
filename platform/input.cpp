/*
 * Gathers SDL events into an `Input` that the caller empties before each poll. `record` only sets
 * flags, inserts keys and adds up wheel movement, so later events don't undo earlier ones.
 */
#include "platform/input.hpp"

#include <array>
#include <cmath>
#include <utility>

namespace platform {
namespace {

// Pairs physical places with raylib's keys. A key missing here is never reported as pressed.
constexpr std::array<std::pair<SDL_Scancode, KeyboardKey>, 8> keysByPlace{{
    {SDL_SCANCODE_MINUS, KEY_MINUS},
    {SDL_SCANCODE_EQUALS, KEY_EQUAL},
    {SDL_SCANCODE_LEFTBRACKET, KEY_LEFT_BRACKET},
    {SDL_SCANCODE_RIGHTBRACKET, KEY_RIGHT_BRACKET},
    {SDL_SCANCODE_RIGHT, KEY_RIGHT},
    {SDL_SCANCODE_LEFT, KEY_LEFT},
    {SDL_SCANCODE_DOWN, KEY_DOWN},
    {SDL_SCANCODE_UP, KEY_UP},
}};

void recordPress(Input& input, SDL_Scancode pressed) {
    input.closeRequested |= pressed == SDL_SCANCODE_ESCAPE;
    for (const auto& [place, key] : keysByPlace) {
        if (place == pressed) {
            input.pressedKeys.insert(key);
        }
    }
}

} // namespace

void record(Input& input, const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: // The close button of the only window ends up here too.
        input.closeRequested = true;
        break;
    case SDL_WINDOWEVENT:
        // SDL sends this event for size changes made by the program too, not just by the user.
        input.resized |= event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
        break;
    case SDL_KEYDOWN:
        // Holding a key down counts as one press.
        if (event.key.repeat == 0) {
            recordPress(input, event.key.keysym.scancode);
        }
        break;
    case SDL_MOUSEWHEEL:
        // SDL counts x positive to the right, hence the subtraction.
        input.wheel.x -= event.wheel.preciseX;
        input.wheel.y += event.wheel.preciseY;
        break;
    default:
        break;
    }
}

float wheelMove(const Input& input) {
    return std::abs(input.wheel.x) > std::abs(input.wheel.y) ? input.wheel.x : input.wheel.y;
}

} // namespace platform

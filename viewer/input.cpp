#include "viewer/input.hpp"

#include <algorithm>
#include <array>

namespace viewer {
namespace {

constexpr float pixelsPerWheelNotch = 16.0F;

/// A key, and what a press of it adds to the font's position, the scales and the thickness.
struct KeyEffect {
    int key = 0;
    std::int32_t font = 0;
    std::int32_t scaleX = 0;
    std::int32_t scaleY = 0;
    std::int32_t thickness = 0;
    bool resetsScroll = false;
};

/// In the order in which they act. That the left arrow steps forward is meant.
constexpr std::array<KeyEffect, 8> keyEffects{{
    {.key = KEY_LEFT, .font = +1, .resetsScroll = true},
    {.key = KEY_RIGHT, .font = -1, .resetsScroll = true},
    {.key = KEY_MINUS, .scaleX = -1, .scaleY = -1, .resetsScroll = true},
    {.key = KEY_EQUAL, .scaleX = +1, .scaleY = +1, .resetsScroll = true},
    {.key = KEY_LEFT_BRACKET, .scaleX = -1},
    {.key = KEY_RIGHT_BRACKET, .scaleX = +1},
    {.key = KEY_DOWN, .thickness = -1},
    {.key = KEY_UP, .thickness = +1},
}};

void apply(State& state, const KeyEffect& effect) {
    const std::int64_t count = std::ssize(state.fonts);
    const std::int64_t position = (state.selectedFont.listPosition + effect.font + count) % count;
    state.selectedFont = penline::at(state.fonts, position);
    state.style.scaleX = std::max(state.style.scaleX + effect.scaleX, 1);
    state.style.scaleY = std::max(state.style.scaleY + effect.scaleY, 1);
    state.style.thickness = std::max(state.style.thickness + effect.thickness, 1);
    if (effect.resetsScroll) {
        state.scrollOffset = 0;
    }
}

/// The fraction of a pixel is dropped, not carried to the next frame.
void scroll(State& state, float pixels) {
    state.scrollOffset += static_cast<std::int32_t>(pixels);
}

} // namespace

void followResize(State& state) {
    if (IsWindowResized()) {
        state.window.width = GetScreenWidth();
        state.window.height = GetScreenHeight();
    }
}

void applyKeys(State& state) {
    for (const KeyEffect& effect : keyEffects) {
        if (IsKeyPressed(effect.key)) {
            apply(state, effect);
        }
    }
}

void applyWheel(State& state) {
    scroll(state, GetMouseWheelMove() * pixelsPerWheelNotch);
}

void applyDrag(State& state) {
    if (IsMouseButtonDown(MOUSE_BUTTON_LEFT)) {
        scroll(state, GetMouseDelta().y);
    }
}

} // namespace viewer

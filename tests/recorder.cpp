/*
 * Keeps one recording for the whole program, which the raylib functions defined here write to. The
 * questions about input are answered from the frame that `framesDrawn` points at, and `EndDrawing`
 * moves on to the next, so the answers stay the same within a frame. `start` replaces the contents
 * but not the object, so a reference from an earlier start shows the new recording.
 */
#include "tests/recorder.hpp"

#include <sstream>

namespace {

recorder::Recording recording;

const recorder::Input& input() {
    // `at` throws when no frame is left, as when a test that laid out none asks for input.
    return recording.frames.at(recording.framesDrawn);
}

std::ostream& operator<<(std::ostream& out, Color color) {
    // The plus turns each channel into an int, which would otherwise print as a character.
    return out << +color.r << ',' << +color.g << ',' << +color.b << ',' << +color.a;
}

// Joins the name and the arguments with single spaces. Tests compare these strings whole, so a
// change of format breaks them.
void note(const char* function, const auto&... arguments) {
    std::ostringstream call;
    call << function;
    ((call << ' ' << arguments), ...);
    recording.calls.push_back(call.str());
}

bool continuesPixelRun(Color color) {
    if (recording.calls.empty() || !recording.calls.back().starts_with("DrawPixel")) {
        return false;
    }
    // `paint` has an entry here, since a `DrawPixel` call that is noted also paints its pixel.
    const Color last = recording.paint.back().second;
    return last.r == color.r && last.g == color.g && last.b == color.b && last.a == color.a;
}

void paintArea(int left, int top, int width, int height, Color color) {
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            recording.paint.push_back({{x, y}, color});
        }
    }
}

} // namespace

recorder::Recording& recorder::start(std::vector<Input> frames) {
    recording = {};
    recording.frames = std::move(frames);
    return recording;
}

void SetConfigFlags(unsigned int flags) {
    note(__func__, flags);
}

void InitWindow(int width, int height, const char* title) {
    note(__func__, width, height, title);
}

bool IsWindowReady() {
    note(__func__);
    return recording.hasDisplay;
}

void ToggleFullscreen() {
    note(__func__);
}

void SetTargetFPS(int fps) {
    note(__func__, fps);
}

void CloseWindow() {
    note(__func__);
}

bool WindowShouldClose() {
    note(__func__);
    // With no frames laid out this is true at the first question.
    return recording.framesDrawn == recording.frames.size();
}

bool IsWindowResized() {
    note(__func__);
    return input().resized;
}

int GetScreenWidth() {
    note(__func__);
    return input().screenSize.x;
}

int GetScreenHeight() {
    note(__func__);
    return input().screenSize.y;
}

bool IsKeyPressed(int key) {
    note(__func__, key);
    return input().keys.contains(key);
}

float GetMouseWheelMove() {
    note(__func__);
    return input().wheel;
}

bool IsMouseButtonDown(int button) {
    note(__func__, button);
    return input().leftButton;
}

Vector2 GetMouseDelta() {
    note(__func__);
    return input().pointerDelta;
}

void BeginDrawing() {
    note(__func__);
}

void ClearBackground(Color color) {
    note(__func__, color);
}

void DrawPixel(int x, int y, Color color) {
    // This has to come before the painting below, which would make the new colour the last one and
    // hide every change of colour.
    if (!continuesPixelRun(color)) {
        note(__func__, color);
    }
    recording.pixels.push_back({x, y});
    paintArea(x, y, 1, 1, color);
}

/// The viewer's lines are all level.
void DrawLine(int startX, int startY, int endX, int endY, Color color) {
    note(__func__, startX, startY, endX, endY, color);
    // The end x is left out, so 0 to 2000 lights 0 to 1999.
    paintArea(startX, startY, endX - startX, 1, color);
}

void DrawRectangleLines(int x, int y, int width, int height, Color color) {
    note(__func__, x, y, width, height, color);
    paintArea(x, y, width, 1, color);
    paintArea(x, y + height - 1, width, 1, color);
    paintArea(x, y, 1, height, color);
    paintArea(x + width - 1, y, 1, height, color);
}

void EndDrawing() {
    note(__func__);
    ++recording.framesDrawn;
}

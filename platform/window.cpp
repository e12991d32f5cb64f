// The calls of raylib.h, on SDL2: drawing goes to a canvas, which is shown as one texture a frame.

#include "platform/canvas.hpp"
#include "platform/input.hpp"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

struct Window {
    unsigned int flags = 0;
    SDL_Point requestedSize{};
    SDL_Window* handle = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    platform::Canvas canvas;

    Clock::duration framePeriod{};
    Clock::time_point frameStart;

    platform::Input input;
    Uint32 buttons = 0;
    Vector2 pointer{};
    Vector2 pointerDelta{};
};

/// raylib's calls name no window, so there is just this one.
Window window;

/// Logs to standard output, as raylib does.
void logError(std::string_view level, std::string_view what) {
    std::cout << level << ": " << what << ": " << SDL_GetError() << '\n' << std::flush;
}

bool windowIs(SDL_WindowFlags flag) {
    return (SDL_GetWindowFlags(window.handle) & flag) != 0;
}

Uint32 translateFlag(ConfigFlags flag, Uint32 translation) {
    return (window.flags & flag) != 0 ? translation : 0;
}

/// Without a display SDL starts all the same, on a driver that shows nothing.
bool startVideo() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        SDL_SetError("there is no display");
        return false;
    }
    return true;
}

/// Gives the canvas the window's size. In full screen it has the requested size instead, and is
/// scaled to fit the screen.
bool fitCanvas() {
    SDL_Point size = window.requestedSize;
    if (!windowIs(SDL_WINDOW_FULLSCREEN)) {
        SDL_GetWindowSize(window.handle, &size.x, &size.y);
    }
    if (window.texture != nullptr) {
        SDL_DestroyTexture(window.texture);
    }
    window.canvas = platform::makeCanvas(size.x, size.y);
    window.texture = SDL_CreateTexture(window.renderer, SDL_PIXELFORMAT_RGBA32,
                                       SDL_TEXTUREACCESS_STREAMING, size.x, size.y);
    return window.texture != nullptr &&
           SDL_SetTextureScaleMode(window.texture, SDL_ScaleModeLinear) == 0 &&
           SDL_RenderSetLogicalSize(window.renderer, size.x, size.y) == 0;
}

void refitCanvas() {
    if (!fitCanvas()) {
        logError("FATAL", "cannot resize the frame");
        std::exit(EXIT_FAILURE);
    }
}

bool createWindow(const char* title) {
    window.handle =
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         window.requestedSize.x, window.requestedSize.y,
                         translateFlag(FLAG_WINDOW_RESIZABLE, SDL_WINDOW_RESIZABLE) |
                             translateFlag(FLAG_WINDOW_HIGHDPI, SDL_WINDOW_ALLOW_HIGHDPI));
    if (window.handle == nullptr) {
        return false;
    }
    window.renderer = SDL_CreateRenderer(window.handle, -1,
                                         translateFlag(FLAG_VSYNC_HINT, SDL_RENDERER_PRESENTVSYNC));
    return window.renderer != nullptr && fitCanvas();
}

void present() {
    const int bytesPerRow = window.canvas.width * static_cast<int>(sizeof(Color));
    SDL_UpdateTexture(window.texture, nullptr, window.canvas.pixels.data(), bytesPerRow);
    SDL_RenderClear(window.renderer);
    SDL_RenderCopy(window.renderer, window.texture, nullptr, nullptr);
    SDL_RenderPresent(window.renderer);
}

/// A frame that ran late is not made up for.
void waitOutFrame() {
    window.frameStart = std::max(window.frameStart + window.framePeriod, Clock::now());
    std::this_thread::sleep_until(window.frameStart);
}

/// Takes in all waiting events, and goes on waiting for more while the window is minimised.
void pollEvents() {
    window.input = {};
    const auto asleep = [] {
        return windowIs(SDL_WINDOW_MINIMIZED) && !window.input.closeRequested;
    };
    SDL_Event event;
    while ((asleep() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) != 0) {
        platform::record(window.input, event);
    }
    if (window.input.resized) {
        refitCanvas();
    }
}

void pollPointer() {
    SDL_Point onScreen{};
    window.buttons = SDL_GetMouseState(&onScreen.x, &onScreen.y);
    const Vector2 before = window.pointer;
    SDL_RenderWindowToLogical(window.renderer, onScreen.x, onScreen.y, &window.pointer.x,
                              &window.pointer.y);
    window.pointerDelta = {window.pointer.x - before.x, window.pointer.y - before.y};
}

} // namespace

void SetConfigFlags(unsigned int flags) {
    window.flags = flags;
}

void InitWindow(int width, int height, const char* title) {
    window.requestedSize = {width, height};
    if (!startVideo() || !createWindow(title)) {
        logError("WARNING", "no window");
        CloseWindow();
        return;
    }
    // Keys count by their place, so no input method may take them for text.
    SDL_StopTextInput();
}

bool IsWindowReady() {
    return window.handle != nullptr;
}

void ToggleFullscreen() {
    // The desktop's own video mode, because a smaller screen has none that holds the window.
    const Uint32 mode = windowIs(SDL_WINDOW_FULLSCREEN) ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(window.handle, mode) != 0) {
        logError("WARNING", "no full screen");
    }
    refitCanvas();
}

void SetTargetFPS(int fps) {
    window.framePeriod =
        fps > 0 ? Clock::duration(std::chrono::seconds(1)) / fps : Clock::duration();
    window.frameStart = Clock::now();
}

void CloseWindow() {
    if (window.renderer != nullptr) {
        SDL_DestroyRenderer(window.renderer); // Its texture goes with it.
    }
    if (window.handle != nullptr) {
        SDL_DestroyWindow(window.handle);
    }
    SDL_Quit();
    window = {};
}

bool WindowShouldClose() {
    return window.input.closeRequested;
}

bool IsWindowResized() {
    return window.input.resized;
}

int GetScreenWidth() {
    return window.canvas.width;
}

int GetScreenHeight() {
    return window.canvas.height;
}

bool IsKeyPressed(int key) {
    return window.input.pressedKeys.contains(key);
}

float GetMouseWheelMove() {
    return platform::wheelMove(window.input);
}

bool IsMouseButtonDown(int button) {
    return button == MOUSE_BUTTON_LEFT && (window.buttons & SDL_BUTTON_LMASK) != 0;
}

Vector2 GetMouseDelta() {
    return window.pointerDelta;
}

void BeginDrawing() {
    // The canvas is always ready to be drawn on.
}

void ClearBackground(Color color) {
    platform::clear(window.canvas, color);
}

void DrawPixel(int x, int y, Color color) {
    platform::plot(window.canvas, x, y, color);
}

void DrawLine(int startX, int startY, int endX, int endY, Color color) {
    platform::drawLine(window.canvas, startX, startY, endX, endY, color);
}

void DrawRectangleLines(int x, int y, int width, int height, Color color) {
    platform::drawBorder(window.canvas, x, y, width, height, color);
}

void EndDrawing() {
    present();
    waitOutFrame();
    pollEvents();
    pollPointer();
}

// The few raylib calls that Penline makes, for machines where raylib is not installed.
#pragma once

struct Color {
    unsigned char r;
    unsigned char g;
    unsigned char b;
    unsigned char a;
};

struct Vector2 {
    float x;
    float y;
};

inline constexpr Color BLACK{0, 0, 0, 255};
inline constexpr Color WHITE{255, 255, 255, 255};
inline constexpr Color GREEN{0, 228, 48, 255};

enum ConfigFlags {
    FLAG_WINDOW_RESIZABLE = 0x4,
    FLAG_VSYNC_HINT = 0x40,
    FLAG_WINDOW_HIGHDPI = 0x2000,
};

/// Keys are named after their place on a US keyboard, whatever the layout in use.
enum KeyboardKey {
    KEY_MINUS = 45,
    KEY_EQUAL = 61,
    KEY_LEFT_BRACKET = 91,
    KEY_RIGHT_BRACKET = 93,
    KEY_RIGHT = 262,
    KEY_LEFT = 263,
    KEY_DOWN = 264,
    KEY_UP = 265,
};

enum MouseButton { MOUSE_BUTTON_LEFT = 0 };

extern "C" {

// The window. Nothing after `IsWindowReady` may be called unless it is true.
void SetConfigFlags(unsigned int flags);
void InitWindow(int width, int height, const char* title);
bool IsWindowReady();
void ToggleFullscreen();
void SetTargetFPS(int fps);
void CloseWindow();

// What the input poll at the end of the last frame found.
bool WindowShouldClose();
bool IsWindowResized();
int GetScreenWidth();
int GetScreenHeight();
bool IsKeyPressed(int key);
float GetMouseWheelMove();
bool IsMouseButtonDown(int button);
Vector2 GetMouseDelta();

// One frame. Colours are taken as opaque, and what lies outside the window is not seen.
void BeginDrawing();
void ClearBackground(Color color);
void DrawPixel(int x, int y, Color color);
void DrawLine(int startX, int startY, int endX, int endY, Color color);
void DrawRectangleLines(int x, int y, int width, int height, Color color);
void EndDrawing();
}

// Real programs on a real X display, for the tests of the window.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// Asks again and again until the answer is yes. False if that takes far too long.
bool eventually(const std::function<bool()>& condition);

/// Runs a shell command to its end, and returns what it wrote to standard output.
std::string outputOf(const std::string& command);

/// A shell command in the background, which is ended with this object.
class Process {
public:
    explicit Process(const std::string& command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// Waits for its end. Nothing if it goes on running or a signal killed it.
    std::optional<int> exitStatus();

private:
    pid_t id;
};

/// Pixels as 0xRRGGBB, row by row.
using Picture = std::vector<std::uint32_t>;

/// A private X server with a window manager. Programs that start while it lives appear on it.
class Desktop {
public:
    Desktop(int width, int height);

    [[nodiscard]] Picture screenshot() const;

private:
    int screenWidth;
    int screenHeight;
    std::optional<Process> server;
    std::optional<Process> windowManager;
};

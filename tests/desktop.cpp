/*
 * Runs real programs for the window tests and waits for them by polling against a deadline.
 * Desktop builds on Process: it starts Xvfb, puts the display number into this process's own
 * environment, and then starts openbox, which inherits it, as do programs started later. Members
 * are destroyed in reverse order, so the window manager is stopped before the server it needs.
 */
#include "tests/desktop.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <thread>

namespace {

void require(bool holds, const char* problem) {
    if (!holds) {
        throw std::runtime_error(problem);
    }
}

std::string readToEnd(int file) {
    std::string text;
    for (char byte = 0; read(file, &byte, 1) == 1;) {
        text += byte;
    }
    return text;
}

} // namespace

bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        // The condition is asked before the clock, so it gets at least one try, and a slow answer
        // of yes still counts after the deadline.
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

std::string outputOf(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    require(pipe != nullptr, "cannot start a shell");
    std::string output = readToEnd(fileno(pipe));
    pclose(pipe);
    return output;
}

Process::Process(const std::string& command) : id(fork()) {
    require(id >= 0, "cannot start a process");
    if (id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL); // A test that crashes leaves nothing running.
        // With exec the shell is replaced by the command, so id belongs to the program itself, and
        // SIGTERM and the exit status are not a shell's.
        execlp("bash", "bash", "-c", ("exec " + command).c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
}

Process::~Process() {
    // An id of 0 means that the process was already reaped. Passing 0 to kill would signal the
    // whole process group, this test included.
    if (id != 0) {
        kill(id, SIGTERM);
        exitStatus();
    }
}

std::optional<int> Process::exitStatus() {
    int status = 0;
    if (!eventually([&] { return waitpid(id, &status, WNOHANG) == id; })) {
        return std::nullopt;
    }
    id = 0;
    return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
}

Desktop::Desktop(int width, int height) : screenWidth(width), screenHeight(height) {
    // The server picks a free display, and writes its number to the pipe once it is ready.
    std::array<int, 2> ends{};
    require(pipe(ends.data()) == 0, "cannot make a pipe");
    server.emplace("Xvfb -noreset -nocursor -displayfd " + std::to_string(ends[1]) + " -screen 0 " +
                   std::to_string(width) + 'x' + std::to_string(height) + "x24");
    // The server has its own copy of this end. While ours stayed open, readToEnd would wait
    // forever for the end of the file.
    close(ends[1]);
    const std::string number = readToEnd(ends[0]);
    close(ends[0]);
    require(!number.empty(), "Xvfb did not start");
    setenv("DISPLAY", (':' + std::to_string(std::stoi(number))).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);

    // The window manager gives its name before it manages windows, so it sends its own sign.
    windowManager.emplace("openbox --startup 'wmctrl -n 7'");
    // The startup command asks for seven desktops, and wmctrl -d prints one line for each.
    const auto ready = [] { return outputOf("wmctrl -d 2>/dev/null | wc -l") == "7\n"; };
    require(eventually(ready), "openbox did not start");
}

Picture Desktop::screenshot() const {
    Display* display = XOpenDisplay(nullptr);
    require(display != nullptr, "cannot reach the display");
    XImage* image =
        XGetImage(display, XDefaultRootWindow(display), 0, 0, static_cast<unsigned>(screenWidth),
                  static_cast<unsigned>(screenHeight), XAllPlanes(), ZPixmap);
    Picture picture;
    for (int y = 0; y < screenHeight; ++y) {
        for (int x = 0; x < screenWidth; ++x) {
            picture.push_back(XGetPixel(image, x, y) & 0xFFFFFFU);
        }
    }
    XDestroyImage(image);
    XCloseDisplay(display);
    return picture;
}

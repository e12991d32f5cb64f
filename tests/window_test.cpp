// The built program in a real window, held against what the recorder makes of the same state.

#include "tests/desktop.hpp"
#include "tests/recorder.hpp"
#include "viewer/drawing.hpp"

#include <gmock/gmock.h>

namespace {

constexpr int width = 1920;
constexpr int height = 1080;

// D-Bus and the graphics driver keep memory to the end, which LeakSanitizer would call a failure.
// The viewer's own code is checked for leaks where it runs on the recorder.
const std::string program = "env ASAN_OPTIONS=detect_leaks=0 '" PENLINE_VIEWER "'";

std::size_t indexOf(int x, int y, int rowLength) {
    const int index = y * rowLength + x;
    return static_cast<std::size_t>(index);
}

Picture pictureOf(const viewer::State& state) {
    const recorder::Recording& recording = recorder::start();
    viewer::drawScreen(state);
    Picture picture(indexOf(0, height, width));
    for (const auto& [at, color] : recording.paint) {
        if (at.x >= 0 && at.x < width && at.y >= 0 && at.y < height) {
            picture[indexOf(at.x, at.y, width)] = color.r * 0x10000U + color.g * 0x100U + color.b;
        }
    }
    return picture;
}

/// The viewer on a 1920 by 1080 screen, and the state that it should be in.
class RunningViewer : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(showsState()) << "the start screen"; }

    bool showsState() {
        const Picture expected = pictureOf(state);
        return eventually([&] { return desktop.screenshot() == expected; });
    }

    void expectAfter(const std::string& input) {
        outputOf("xdotool " + input);
        ASSERT_TRUE(showsState()) << "after " << input;
    }

    Desktop desktop{width, height};
    Process viewer{program};
    viewer::State state = viewer::startState();
};

TEST_F(RunningViewer, AnswersEveryKeyAndEndsOnEscape) {
    state.selectedFont = state.fonts.at(2);
    state.style = {5, 4, 2, WHITE};
    expectAfter("key --delay 0 Left equal bracketright Up");
    state = viewer::startState();
    expectAfter("key --delay 0 Right minus bracketleft Down");
    outputOf("xdotool key Escape");
    EXPECT_EQ(viewer.exitStatus(), 0);
}

TEST_F(RunningViewer, ScrollsWithTheWheelAndTheDrag) {
    // A move with the button up comes with a wheel notch, which shows when it has been taken in.
    state.scrollOffset = -48;
    expectAfter("mousemove 900 500 click --repeat 3 --delay 0 5");
    state.scrollOffset += 16;
    expectAfter("click 4");
    state.scrollOffset += 130;
    expectAfter("mousedown 1 mousemove 700 630");
    state.scrollOffset += 16;
    expectAfter("mouseup 1 mousemove 700 100 click 4");
}

TEST_F(RunningViewer, HasItsTitleAndEndsOnTheCloseButton) {
    EXPECT_EQ(outputOf("xdotool getactivewindow getwindowname"), "line-segment fonts demo\n");
    outputOf("wmctrl -c :ACTIVE:");
    EXPECT_EQ(viewer.exitStatus(), 0);
}

TEST(SmallScreen, ShowsTheWholeFrameAndDragsInWindowUnits) {
    const Desktop desktop(width / 2, height / 2);
    const Process viewer(program);
    const auto showsRuleAt = [&](int y) {
        return eventually([&] {
            const std::uint32_t pixel =
                desktop.screenshot()[indexOf(width / 2 - 2, y / 2, width / 2)];
            return (pixel & 0xFF00U) > 0x4000U && pixel < 0x10000U;
        });
    };
    ASSERT_TRUE(showsRuleAt(561));
    outputOf("xdotool mousemove 400 200 click 4");
    ASSERT_TRUE(showsRuleAt(561 + 16));
    outputOf("xdotool mousedown 1 mousemove 400 300");
    EXPECT_TRUE(showsRuleAt(561 + 16 + 200));
}

TEST(NoDisplay, EndsTheProgramWithStatusOneAndAReason) {
    const std::string output =
        outputOf("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11,offscreen timeout 30 " +
                 program + " 2>&1; echo status $?");
    EXPECT_THAT(output, testing::HasSubstr("there is no display"));
    EXPECT_THAT(output, testing::EndsWith("cannot open a window\nstatus 1\n"));
}

} // namespace

// The time of one frame's drawing, and beside it the floor: a bare loop that hands the same points,
// worked out beforehand, to the same `DrawPixel`.

#include "bench/screen.hpp"
#include "viewer/drawing.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// `font` must be a name in `state.fonts`, as the search result is used directly. All else stays as
// `startState` made it.
viewer::State stateWith(penline::Text font, std::int32_t thickness) {
    viewer::State state = viewer::startState();
    state.selectedFont = *std::ranges::find(state.fonts, font, &penline::StrokeFont::name);
    state.style.thickness = thickness;
    return state;
}

std::vector<bench::Point> countPoints(benchmark::State& timer, const viewer::State& state) {
    // Draws once in recording mode, outside the timed loop. After `pointsOf` returns, `DrawPixel`
    // plots again, so both benchmarks time the same plotting.
    std::vector<bench::Point> points = bench::pointsOf([&] { viewer::drawScreen(state); });
    timer.counters["points"] = static_cast<double>(points.size());
    return points;
}

void drawing(benchmark::State& timer, const viewer::State& state) {
    // Called for the counter alone; the points are dropped.
    countPoints(timer, state);
    while (timer.KeepRunning()) {
        viewer::drawScreen(state);
    }
}

void floor(benchmark::State& timer, const viewer::State& state) {
    const std::vector<bench::Point> points = countPoints(timer, state);
    while (timer.KeepRunning()) {
        for (const auto& [x, y, color] : points) {
            DrawPixel(x, y, color);
        }
    }
}

void buildingTheTenFonts(benchmark::State& timer) {
    while (timer.KeepRunning()) {
        // Keeps the compiler from removing work whose result is not used.
        benchmark::DoNotOptimize(viewer::startState());
    }
}

// The state is built as an argument, before the timed loop begins, and lives until the benchmark
// function returns. Each `drawing` is paired with a `floor` for an equal state.
BENCHMARK_CAPTURE(drawing, start_screen, viewer::startState());
BENCHMARK_CAPTURE(floor, start_screen, viewer::startState());
BENCHMARK_CAPTURE(drawing, tscr_thickness_1, stateWith("tscr", 1));
BENCHMARK_CAPTURE(floor, tscr_thickness_1, stateWith("tscr", 1));
BENCHMARK_CAPTURE(drawing, tscr_thickness_5, stateWith("tscr", 5));
BENCHMARK_CAPTURE(floor, tscr_thickness_5, stateWith("tscr", 5));
BENCHMARK_CAPTURE(drawing, tscr_thickness_20, stateWith("tscr", 20));
BENCHMARK_CAPTURE(floor, tscr_thickness_20, stateWith("tscr", 20));
BENCHMARK(buildingTheTenFonts);

} // namespace

#include "font-compiler/arc.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <tuple>

namespace fontc {
namespace {

/// The ideal curve is followed in this many steps, on a grid this many times finer.
constexpr std::int64_t steps = 96;
constexpr std::int64_t fineness = 2048;

/// The eye minds a wrong direction more than a wrong place: this weighs the squared sine of the
/// one against the squared distance, in design units, of the other.
constexpr std::int64_t directionWeight = 8;

/// Where two arcs meet, the kinks at their ends add up to a point. So the direction at an end
/// counts as much as that of this many steps.
constexpr std::int64_t endWeight = 8;

constexpr std::int64_t unreachable = std::numeric_limits<std::int64_t>::max();

struct FinePoint {
    std::int64_t x = 0;
    std::int64_t y = 0;

    friend FinePoint operator-(FinePoint a, FinePoint b) { return {a.x - b.x, a.y - b.y}; }
};

FinePoint refined(Point point) {
    return {point.x * fineness, point.y * fineness};
}

std::int64_t squaredLength(FinePoint vector) {
    return vector.x * vector.x + vector.y * vector.y;
}

/// The squared distance of a point from the line through the origin along `direction`.
std::int64_t squaredOffset(FinePoint point, Point direction) {
    const std::int64_t area = point.x * direction.y - point.y * direction.x;
    return area * area / squaredLength({direction.x, direction.y});
}

/// An arc that starts at the origin, and points along its ideal curve.
struct Arc {
    Point corner;
    Point end;
    std::vector<FinePoint> curve;
};

/// A quarter ellipse is the rational quadratic curve whose corner has the weight 1 / sqrt(2).
Arc traceArc(Point corner, Point end) {
    constexpr std::int64_t one = 408;
    constexpr std::int64_t rootOfTwo = 577;
    Arc arc{corner, end, {}};
    for (std::int64_t done = 0; done <= steps; ++done) {
        const std::int64_t left = steps - done;
        const std::int64_t toCorner = rootOfTwo * left * done;
        const std::int64_t toEnd = one * done * done;
        const std::int64_t total = one * left * left + toCorner + toEnd;
        arc.curve.push_back({(corner.x * toCorner + end.x * toEnd) * fineness / total,
                             (corner.y * toCorner + end.y * toEnd) * fineness / total});
    }
    return arc;
}

/// A grid point that the chain may pass through, and the step of the curve that is nearest to it.
struct Knot {
    std::size_t step = 0;
    Point point;

    friend auto operator<=>(const Knot&, const Knot&) = default;
};

/// The ends, and between them in order the grid points within a unit of the curve. None lies
/// outside the triangle of the ends and the corner, so a chain never overshoots.
std::vector<Knot> findKnots(const Arc& arc) {
    const int side = turn(arc.corner, arc.end) > 0 ? 1 : -1;
    const auto inTriangle = [&](Point point) {
        return side * turn(arc.corner, point) >= 0 && side * turn(point, arc.end) >= 0 &&
               side * turn(arc.end - arc.corner, point - arc.corner) >= 0;
    };
    std::vector<Knot> knots{{0, {}}, {steps, arc.end}};
    const Box box = bounds({{{}, arc.corner}, {arc.corner, arc.end}});
    for (int x = box.low.x; x <= box.high.x; ++x) {
        for (int y = box.low.y; y <= box.high.y; ++y) {
            if (!inTriangle({x, y})) {
                continue;
            }
            const auto distance = [&](FinePoint on) { return squaredLength(on - refined({x, y})); };
            const auto nearest = std::ranges::min_element(arc.curve, {}, distance);
            const auto step = static_cast<std::size_t>(nearest - arc.curve.begin());
            if (step > 0 && step < steps && distance(*nearest) <= fineness * fineness) {
                knots.push_back({step, {x, y}});
            }
        }
    }
    std::ranges::sort(knots);
    return knots;
}

/// How badly a straight segment stands in for the curve between two knots.
std::int64_t misfit(const Arc& arc, Knot from, Knot to) {
    const Point direction = to.point - from.point;
    std::int64_t sum = 0;
    for (std::size_t step = from.step; step < to.step; ++step) {
        const FinePoint here = arc.curve[step];
        const FinePoint next = arc.curve[step + 1];
        const std::int64_t distances = squaredOffset(here - refined(from.point), direction) +
                                       squaredOffset(next - refined(from.point), direction);
        const std::int64_t squaredSine = squaredOffset(next - here, direction) * fineness *
                                         fineness / squaredLength(next - here);
        const bool atEnd = step == 0 || step + 1 == steps;
        sum += distances / 2 + directionWeight * (atEnd ? endWeight : 1) * squaredSine;
    }
    return sum;
}

/// The best convex chain that ends in a given segment: its misfit, and the knot before that
/// segment.
struct Approach {
    std::int64_t misfit = unreachable;
    std::size_t before = 0;
};

/// The convex chain with the least misfit from the origin to the arc's end.
Figure bestChain(const Arc& arc) {
    const std::vector<Knot> knots = findKnots(arc);
    const int side = turn(arc.corner, arc.end) > 0 ? 1 : -1;

    // best[to][from] is for the chains whose last segment runs from knot `from` to knot `to`.
    std::vector best(knots.size(), std::vector<Approach>(knots.size()));
    for (std::size_t to = 1; to < knots.size(); ++to) {
        for (std::size_t from = 0; knots[from].step < knots[to].step; ++from) {
            Approach approach{from == 0 ? 0 : unreachable};
            for (std::size_t before = 0; before < from; ++before) {
                const int bend = turn(knots[from].point - knots[before].point,
                                      knots[to].point - knots[from].point);
                if (side * bend > 0 && best[from][before].misfit < approach.misfit) {
                    approach = {best[from][before].misfit, before};
                }
            }
            if (approach.misfit != unreachable) {
                approach.misfit += misfit(arc, knots[from], knots[to]);
                best[to][from] = approach;
            }
        }
    }

    Figure chain;
    std::size_t to = knots.size() - 1;
    auto from = static_cast<std::size_t>(std::ranges::min_element(best[to], {}, &Approach::misfit) -
                                         best[to].begin());
    while (to > 0) {
        chain.push_back({knots[from].point, knots[to].point});
        std::tie(to, from) = std::pair(from, best[to][from].before);
    }
    std::ranges::reverse(chain);
    return chain;
}

/// One way of looking at an arc: from one of its ends, and perhaps mirrored.
struct View {
    Point corner;
    Point end;
    Point signs;
    Point origin;

    friend auto operator<=>(const View&, const View&) = default;
};

} // namespace

Figure fitArc(Point from, Point corner, Point to) {
    // Mirrored and reversed arcs have the same eight views, so all of them pick the same one.
    std::vector<View> views;
    for (const Point signs : {Point{1, 1}, Point{-1, 1}, Point{1, -1}, Point{-1, -1}}) {
        views.push_back({(corner - from) * signs, (to - from) * signs, signs, from});
        views.push_back({(corner - to) * signs, (from - to) * signs, signs, to});
    }
    const View view = std::ranges::max(views);
    return moved(reflected(bestChain(traceArc(view.corner, view.end)), view.signs), view.origin);
}

int turn(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

} // namespace fontc

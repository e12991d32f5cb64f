/*
 * Makes new figures from plain lists of segments and keeps no state between calls. Copies come
 * from `moved` and are gathered by `append`, while `countEnds` tells joints from free ends for the
 * caps and corners. `outlined` turns lines into unit squares and reads the border back from them.
 */
#include "font-compiler/figure.hpp"

#include <algorithm>
#include <map>
#include <set>

namespace fontc {
namespace {

/// Each point of a figure, with the number of segment ends that lie on it.
std::map<Point, int> countEnds(const Figure& figure) {
    // A segment of no length adds two at its point, so a dot has no free end.
    std::map<Point, int> ends;
    for (const auto [from, to] : figure) {
        ++ends[from];
        ++ends[to];
    }
    return ends;
}

/// Unit squares, each known by its lower left corner.
using Cells = std::set<Point>;

void cover(Cells& cells, Box box, Point reach) {
    // The upper edge is left out because a cell reaches one unit beyond its corner: 0 to 5 with a
    // reach of 1 takes the cells -1 to 5.
    for (int x = box.low.x - reach.x; x < box.high.x + reach.x; ++x) {
        for (int y = box.low.y - reach.y; y < box.high.y + reach.y; ++y) {
            cells.insert({x, y});
        }
    }
}

/// The longest straight runs of the cells' border that go in the direction `along`.
Figure borderRuns(const Cells& cells, Point along) {
    const Point across{along.y, along.x};
    std::set<Point> starts;
    for (const Point cell : cells) {
        // An edge with cells on both sides lies inside the shape and is skipped, which merges
        // lines that overlap.
        if (!cells.contains(cell - across)) {
            starts.insert(cell);
        }
        if (!cells.contains(cell + across)) {
            starts.insert(cell + across);
        }
    }
    Figure runs;
    for (const Point start : starts) {
        // Only the first edge of a run gets through; edges at 0, 1 and 2 give one segment from 0
        // to 3.
        if (!starts.contains(start - along)) {
            Point end = start;
            while (starts.contains(end)) {
                end = end + along;
            }
            runs.push_back({start, end});
        }
    }
    return runs;
}

} // namespace

Box bounds(const Figure& figure) {
    // A box begun at the origin would stretch from there to a distant figure.
    Box box = figure.empty() ? Box{} : Box{figure.front().from, figure.front().from};
    for (const auto [from, to] : figure) {
        box.low = {std::min({box.low.x, from.x, to.x}), std::min({box.low.y, from.y, to.y})};
        box.high = {std::max({box.high.x, from.x, to.x}), std::max({box.high.y, from.y, to.y})};
    }
    return box;
}

void append(Figure& figure, const Figure& more) {
    figure.insert(figure.end(), more.begin(), more.end());
}

Figure moved(Figure figure, Point offset) {
    for (Segment& segment : figure) {
        segment = {segment.from + offset, segment.to + offset};
    }
    return figure;
}

Figure reflected(Figure figure, Point signs) {
    for (Segment& segment : figure) {
        segment = {segment.from * signs, segment.to * signs};
    }
    return figure;
}

Figure repeated(const Figure& figure, Point step, int count) {
    Figure copies;
    for (int i = 0; i < count; ++i) {
        append(copies, moved(figure, step * Point{i, i}));
    }
    return copies;
}

Figure swept(const Figure& skeleton, const Figure& nib) {
    Figure copies;
    // A point where nib segments meet comes up once, so it gets one copy.
    for (const auto& [offset, ends] : countEnds(nib)) {
        append(copies, moved(skeleton, offset));
    }
    return copies;
}

Figure endCaps(const Figure& skeleton, const Figure& nib) {
    Figure caps;
    for (const auto& [point, ends] : countEnds(skeleton)) {
        if (ends == 1) {
            append(caps, moved(nib, point));
        }
    }
    return caps;
}

Figure outlined(const Figure& lines, Point reach) {
    Cells cells;
    for (const Segment& line : lines) {
        const bool upright = line.from.x == line.to.x;
        cover(cells, bounds({line}), upright ? Point{reach.x, 0} : Point{0, reach.y});
    }
    for (const auto& [point, ends] : countEnds(lines)) {
        // Lines grow only sideways, which leaves a notch outside each corner. This square fills
        // it.
        if (ends > 1) {
            cover(cells, {point, point}, reach);
        }
    }
    Figure outline = borderRuns(cells, {1, 0});
    append(outline, borderRuns(cells, {0, 1}));
    return outline;
}

} // namespace fontc

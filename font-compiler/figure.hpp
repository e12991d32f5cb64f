// Figures on the design grid, and what the source language can do to them.
#pragma once

#include <compare>
#include <vector>

namespace fontc {

/// x to the right of the pen position, y above the baseline.
struct Point {
    int x = 0;
    int y = 0;

    friend auto operator<=>(Point, Point) = default;
    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, Point b) { return {a.x * b.x, a.y * b.y}; }
};

struct Segment {
    Point from;
    Point to;

    friend bool operator==(Segment, Segment) = default;
};

using Figure = std::vector<Segment>;

struct Box {
    Point low;
    Point high;
};

/// The smallest box around a figure; the origin for an empty one.
Box bounds(const Figure& figure);

void append(Figure& figure, const Figure& more);

Figure moved(Figure figure, Point offset);

/// Every coordinate multiplied by its sign, 1 or -1.
Figure reflected(Figure figure, Point signs);

/// `count` copies, each one `step` further on.
Figure repeated(const Figure& figure, Point step, int count);

/// A copy of the skeleton at each point of the nib.
Figure swept(const Figure& skeleton, const Figure& nib);

/// The nib itself at each free end of the skeleton, which closes the ends of a swept stroke.
Figure endCaps(const Figure& skeleton, const Figure& nib);

/// The outline of level and upright lines that have grown by `reach` to either side. Lines that
/// meet share one outline, and a free end stays where it is.
Figure outlined(const Figure& lines, Point reach);

} // namespace fontc

#pragma once

#include "font-compiler/figure.hpp"

namespace fontc {

/// The quarter ellipse that leaves `from` towards `corner` and comes from there into `to`, as the
/// convex chain of grid points that follows it best. The three points must not lie on one line.
///
/// Mirrored and reversed arcs give mirrored chains, down to the direction of each segment, so that
/// a bowl is symmetric pixel for pixel. All arithmetic is in integers, and the same everywhere.
Figure fitArc(Point from, Point corner, Point to);

/// Positive if `b` turns left from `a`, negative if right, and zero if they are parallel.
int turn(Point a, Point b);

} // namespace fontc

#pragma once
// Shot chains: two parallel rails 1.49 units on either side of the path, curved along the
// B-spline or straight with mitred corners, with an arrow head between the rails' ends.
#include "data/point_lists.h"
#include "platform/canvas.h"

#include <QList>
#include <QPoint>

// Rotation 0 draws the straight shot, 1 the curved one, any other value nothing.
void DrawShotLine(Canvas& Image, const PlotPointList& Points, int thickness, int rotation, int arrow, int color, double Scale, bool Ghost);
void DrawCurvedShot(Canvas& Image, const PlotPointList& Points, int thickness, int arrow, int color, double Scale, bool Ghost);
void DrawStraightShot(Canvas& Image, const PlotPointList& Points, int thickness, int arrow, int color, double Scale, bool Ghost);

// Where the line through A1, A2 meets the line through B1, B2; A2 when they are parallel or
// the meeting point is (0, 0).
QPoint LineIntersection(QPoint A1, QPoint A2, QPoint B1, QPoint B2);
// Moves the last point of the second rail one pixel at a time until its last segment is as
// parallel as it gets to the first rail's segment between the same indices.
void MatchSegmentSlope(QList<QPoint>& SecondRail, const QList<QPoint>& FirstRail);

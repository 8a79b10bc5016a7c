#pragma once
// Curved line chains: a uniform cubic B-spline through the chain's control points, drawn as a
// run, screen, pass or dribble curve; shot chains go to the shot renderers.
#include "data/point_lists.h"
#include "platform/canvas.h"

#include <QList>
#include <QPoint>
#include <QPointF>

// Draws a curved chain (Type is the type of its last row) or a shot chain.
void DrawCurvedElement(Canvas& Image, const QString& Type, const PlotPointList& Points, int thickness, int rotation, int arrow,
                       int graphicnr, int color, double Scale, bool Ghost);

// The control points of a chain through the vertices (at least two): the vertices with a
// mirrored point before the first and after the last, so that the spline starts and ends on them.
PlotPointList ChainControlPoints(const QList<QPoint>& Vertices);

// Control point k of a chain, in units.
QPointF ChainPoint(const PlotPointList& Points, int k);

// Samples per control point of the run, screen and pass curves and of the shot rails.
constexpr int CurveSamplesPerPoint = 25;

double BSplineBasis(double t);
// Sample i of N along the spline of the n control points, in units.
QPointF BSplinePoint(int i, int n, int N, const PlotPointList& Points);

// Samples of a chain at a scale: N = n x max(Round(s), 1) x perPoint; only the samples with
// N / n < i < N - 2 N / n lie between the chain's start and end and are drawn.
struct CurveSampling {
    int n = 0;
    int N = 0;
    int first = 0;  // first drawn sample
    int last = 0;   // last drawn sample
    CurveSampling(const PlotPointList& Points, double Scale, int perPoint);
};

void DrawCurvedLoop(Canvas& Image, const PlotPointList& Points, int thickness, int arrow, int color, double Scale, bool Ghost);
void DrawCurvedScreen(Canvas& Image, const PlotPointList& Points, int thickness, int arrow, int color, double Scale, bool Ghost);
void DrawCurvedPass(Canvas& Image, const PlotPointList& Points, int thickness, int arrow, int color, double Scale, bool Ghost);
void DrawCurvedDribbel(Canvas& Image, const PlotPointList& Points, int thickness, int arrow, int color, double Scale, bool Ghost);
void DrawCurvedFastLine(Canvas& Image, const PlotPointList& Points, int thickness, int arrow, int color, double Scale, bool Ghost);
void DrawCurvedBackLine(Canvas& Image, const PlotPointList& Points, int thickness, int arrow, int color, double Scale, bool Ghost);

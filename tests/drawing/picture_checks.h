#pragma once
// Helpers of the drawing tests: a part row with defaults, drawing it, and looking at the pixels.
#include "data/point_lists.h"
#include "data/program_state.h"
#include "data/play_space.h"
#include "platform/canvas.h"
#include "platform/rounding.h"

#include <QSet>
#include <QString>
#include <gtest/gtest.h>

constexpr BgrColor Red = 0x0000FF;
constexpr BgrColor Green = 0x00FF00;
constexpr BgrColor Blue = 0xFF0000;
constexpr BgrColor Grey = 0xC0C0C0;

// A part row; the arguments follow the fields in this order, the missing ones take defaults.
struct PartRow {
    PartRow(QString type = {}, int x1 = 0, int y1 = 0, int x2 = 0, int y2 = 0, int thickness = 0, int rotation = 0, int arrow = 0,
            int graphicnr = 0, int color = 0, int color2 = 0, int transparent = 0, QString tekst = {}, QString fontname = "Arial",
            QString extra3 = {}, QString extra4 = {})
        : type(type), x1(x1), y1(y1), x2(x2), y2(y2), thickness(thickness), rotation(rotation), arrow(arrow), graphicnr(graphicnr),
          color(color), color2(color2), transparent(transparent), tekst(tekst), fontname(fontname), extra3(extra3), extra4(extra4)
    {
    }
    QString type;
    int x1, y1, x2, y2;
    int thickness, rotation, arrow, graphicnr;
    int color, color2, transparent;
    QString tekst;
    QString fontname;
    QString extra3;
    QString extra4;
};

void Draw(Canvas& picture, const PartRow& row, double scale = 1, bool ghost = false);

// Pixels that are not white, and their bounding box.
QRect PaintedBox(const Canvas& picture, const QRect& area = QRect());
int CountPainted(const Canvas& picture, const QRect& area = QRect());
int CountColor(const Canvas& picture, BgrColor color, const QRect& area = QRect());
QSet<BgrColor> ColorsIn(const Canvas& picture, const QRect& area = QRect());

// A fresh program state with the default side colours for each test; the smoothing global
// every renderer reads is reset before and after.
class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    ProgramState state_;
};

// Where test pictures are written for looking at (the build folder, not the sources).
QString TestPictureDir();

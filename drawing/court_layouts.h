#pragma once
// Fixed geometry of the diamond and plate-box field layouts in play units, one entry per size.
#include <QList>
#include <QPoint>
#include <array>

// A box from (Left, Top) to (Right, Bottom).
struct CourtBox {
    int Left, Top, Right, Bottom;
};

// An arc of the field drawings: its angles in degrees and the box it is laid out in.
struct CourtArc {
    int StartAngle, EndAngle;
    CourtBox Box;
};

struct CourtSegment {
    QPoint From, To;
};

// The field lines shared by both layouts.
struct CourtLines {
    QList<QPoint> HomePlate, BasePaths, SecondBase, FirstBase, ThirdBase, Rubber;
    CourtSegment RightFoul, LeftFoul;
};

// The diamond layout (court types 0 to 5) and the areas of its coloured form.
struct DiamondLayout {
    CourtBox HomeCircle;
    CourtArc InfieldArc;
    CourtBox Mound;
    QList<QPoint> RightBattersBox, LeftBattersBox, CatchersBox;
    CourtLines Lines;
    // Coloured form (court types 3 to 5).
    QList<QPoint> RightFoulStrip, LeftFoulStrip;
    QPoint InfieldPoint;
    QList<QPoint> GrassDiamond;
    CourtBox SecondBaseCircle;
    CourtArc FirstBaseArc;
    QPoint FirstBasePoint;
    CourtArc ThirdBaseArc;
    QPoint ThirdBasePoint;
};

// The plate-box layout (court types 6 to 11) and the areas of its coloured form.
struct BoxLayout {
    CourtArc InfieldArc;
    QList<QPoint> BattersArea, LeftPartition, RightPartition;
    CourtLines Lines;
    // Coloured form (court types 9 to 11).
    QList<QPoint> RightFoulStrip, LeftFoulStrip;
    QPoint InfieldPoint;
};

// Sizes: 0 large, 1 medium, 2 small.
constexpr int CourtSizeCount = 3;
const std::array<DiamondLayout, CourtSizeCount>& DiamondLayouts();
const std::array<BoxLayout, CourtSizeCount>& BoxLayouts();

/*
 * Builds the first drawing of an appended sequence from the parts of the previous drawing, read in
 * key order. The court is copied at once, players and balls become Carried entries, and each line
 * chain, from its first segment to its matching end segment, becomes one RunLine. Players are
 * matched to run lines first, each time taking the nearest object to a line start within reach,
 * and balls to pass, shot and dribble lines afterwards. That way a dribbling player's new place is
 * known before his ball moves. Last, every player and then every ball is appended to the new
 * drawing at its moved centre.
 */
#include "editor/move_players.h"

#include "data/loaded_play_rows.h"
#include "data/program_state.h"
#include "data/part_rows.h"
#include "data/part_types.h"
#include "data/play_datasets.h"
#include "data/table_access.h"
#include "data/undo_journal.h"
#include "drawing/field_preview.h"
#include "drawing/line_geometry.h"
#include "platform/rounding.h"

#include <QList>
#include <QPoint>
#include <numbers>

namespace {

const QString CourtType = "Court";
// Symbols are 22 units square: their stored corner is 11 units from the centre.
constexpr int SymbolHalf = 11;
// A line carries an object whose centre lies closer to its start than this squared distance.
constexpr int CarryReachSquared = 1000;

// One player or ball to place: its old part number and fields, the centre it will get, and whether
// it is out of the matching, either already moved or, for equipment, never movable.
struct Carried {
    int partnr = 0;
    PartFields part;
    QPoint centre;
    bool done = false;
};

// One whole line chain: start from its first segment, end and rotation from its last. A line whose
// arrow is 1 starts done and so carries nothing.
struct RunLine {
    QString type; // the end segment's type
    QPoint start;
    QPoint end;
    // Tenths of a degree: an angle of pi/2 radians gives Round(pi/2 * 1800 / pi) = 900.
    int rotation = 0;
    int arrow = 0;
    bool done = false;
};

// A dribble line matched to a player, by indexes into lines and players, with the player's centre
// before the move, so his ball can keep its offset from him.
struct DribblePair {
    int line;
    int player;
    QPoint oldCentre;
};

// A sorted copy of one drawing's parts, filtered by drawing and already on its first row.
std::unique_ptr<ClientDataSet> partsInOrder(int Drawingnr)
{
    auto rows = FilteredCopy(Datasets().partTable, OfDrawing(Drawingnr));
    rows->setIndexFieldNames(PartKeyOrder);
    rows->First();
    return rows;
}

void appendPart(int Drawingnr, const PartFields& Part)
{
    // Numbered one past the drawing's last part and unselected, so parts land in the order of the
    // calls.
    InsertPartRow(Drawingnr, LastPartNr(Drawingnr) + 1, Part, PartSelection::None);
}

bool isStanding(const QString& Type)
{
    return Type == CourtType || IsSymbolType(Type) || IsBallType(Type);
}

int squaredDistance(QPoint a, QPoint b)
{
    const QPoint d = a - b;
    return d.x() * d.x() + d.y() * d.y();
}

// The best (line, object) pair of one pass: the nearest object to a line's start, ties to the
// first line and then the first object; false when none is within reach.
bool bestPair(const QList<RunLine>& lines, const QStringList& lineTypes, const QList<Carried>& objects, int& line,
              int& object)
{
    // Reach is strict: an object whose centre is 30 and 10 units from a line start is 900 + 100 =
    // 1000 away and is not carried. Later equal distances never replace the first pair found.
    int best = CarryReachSquared;
    bool found = false;
    for (int l = 0; l < lines.size(); ++l) {
        if (lines[l].done || !lineTypes.contains(lines[l].type))
            continue;
        for (int o = 0; o < objects.size(); ++o) {
            if (objects[o].done)
                continue;
            const int distance = squaredDistance(lines[l].start, objects[o].centre);
            if (distance < best) {
                best = distance;
                line = l;
                object = o;
                found = true;
            }
        }
    }
    return found;
}

Carried carried(int partnr, const PartFields& part, bool done)
{
    // A stored corner of (100, 50) gives the centre (111, 61).
    return {partnr, part, QPoint(part.x1 + SymbolHalf, part.y1 + SymbolHalf), done};
}

}  // namespace

void CopyStandingObjects(int OldDrawing, int NewDrawing)
{
    auto rows = partsInOrder(OldDrawing);
    for (; !rows->Eof(); rows->Next()) {
        const PartFields part = PartFieldsOfRow(*rows);
        if (isStanding(part.Type))
            appendPart(NewDrawing, part);
    }
}

void MovePlayers(int OldDrawing, int NewDrawing)
{
    QList<Carried> players;
    QList<Carried> balls;
    QList<RunLine> lines;
    // Cleared by the first chain without an end segment; while it is false, every object keeps its
    // old place.
    bool complete = true;
    int courtType = 0;

    QList<PartFields> parts;
    QList<int> partnrs;
    for (auto rows = partsInOrder(OldDrawing); !rows->Eof(); rows->Next()) {
        parts.append(PartFieldsOfRow(*rows));
        partnrs.append(rows->FieldByName("Partnr").AsInteger());
    }
    for (int i = 0; i < parts.size(); ++i) {
        const PartFields& part = parts[i];
        if (part.Type == CourtType) {
            appendPart(NewDrawing, part);
            courtType = part.Graphicnr;
        } else if (IsSymbolType(part.Type)) {
            players.append(carried(partnrs[i], part, IsEquipmentType(part.Type)));
        } else if (IsBallType(part.Type)) {
            balls.append(carried(partnrs[i], part, false));
        } else if (IsLineType(part.Type)) {
            // A segment that is already an end form is a one-piece line. Otherwise the search runs
            // only forward from i for the end form of this type.
            int last = i;
            if (!IsLineEndType(part.Type)) {
                const QString endType = EndFormOfType(part.Type);
                last = -1;
                for (int j = i + 1; j < parts.size() && last < 0; ++j) {
                    if (parts[j].Type == endType)
                        last = j;
                }
                // A broken chain moves nothing; the objects after it are still read and copied.
                if (last < 0) {
                    complete = false;
                    continue;
                }
            }
            const PartFields& end = parts[last];
            const double angle = LineAngle(end.x1, end.y1, end.x2, end.y2);
            lines.append({end.Type, QPoint(part.x1, part.y1), QPoint(end.x2, end.y2),
                          Round(angle * 1800 / std::numbers::pi), part.arrow, part.arrow == 1});
            // Skipping to the end segment keeps the chain's middle segments from being read as
            // lines of their own.
            i = last;
        }
    }

    // Each ball is deleted and appended again to the old drawing. Its new number is computed after
    // the delete, so the balls end with the highest numbers. The shown sequence's undo steps are
    // cleared first.
    if (!balls.isEmpty()) {
        const PlaySelection& selection = State().selection;
        ClearSequenceUndo(selection.loaded.Playtype, selection.loaded.Category, selection.loaded.Drillname, selection.shownSequence);
        for (const Carried& ball : balls) {
            DeleteDrawingObject(OldDrawing, ball.partnr, ball.part.Type);
            appendPart(OldDrawing, ball.part);
        }
    }

    if (complete) {
        const QStringList runTypes = {"ploop", "pback", "pfast", "pscreen", "pdribbel"};
        QList<DribblePair> dribbles;
        int l = 0;
        int o = 0;
        // Each pass closes one line and one player, so the loop ends after at most as many passes
        // as there are lines or players.
        while (bestPair(lines, runTypes, players, l, o)) {
            if (lines[l].type == "pdribbel")
                dribbles.append({l, o, players[o].centre});
            players[o].centre = lines[l].end;
            players[o].done = lines[l].done = true;
        }
        // A dribble line carries its ball too.
        for (RunLine& line : lines) {
            // Dribble lines whose arrow is 1 stay closed, as they started, and carry no ball.
            if (line.type == "pdribbel" && line.arrow != 1)
                line.done = false;
        }
        const QStringList ballTypes = {"pshot", "ppass", "pdribbel"};
        while (bestPair(lines, ballTypes, balls, l, o)) {
            const RunLine& line = lines[l];
            Carried& ball = balls[o];
            // With no player matched to this dribble line, the ball goes to the line's end. With
            // one, it keeps its offset from the player: player (100,100) to (200,150) with the
            // ball at (110,100) gives (200,150) - ((100,100) - (110,100)) = (210,150).
            if (line.type == "pdribbel") {
                const QPoint before = ball.centre;
                ball.centre = line.end;
                for (const DribblePair& pair : dribbles) {
                    if (pair.line == l)
                        ball.centre = players[pair.player].centre - (pair.oldCentre - before);
                }
            } else if (line.type == "pshot") {
                ball.centre = SnapToField(courtType, ball.centre.y(), line.end.x(), line.end.y(), line.rotation);
            } else {
                ball.centre = line.end;
            }
            ball.done = lines[l].done = true;
        }
    }

    // Every player and then every ball is appended, moved or not, with its corner put back 11
    // units from the centre. Equipment keeps its old place because it starts done.
    for (const QList<Carried>* group : {&players, &balls}) {
        for (const Carried& object : *group) {
            PartFields part = object.part;
            part.x1 = object.centre.x() - SymbolHalf;
            part.y1 = object.centre.y() - SymbolHalf;
            appendPart(NewDrawing, part);
        }
    }
}

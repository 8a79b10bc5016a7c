/*
 * Exports the loaded play as a Flash movie. Run checks the sequence count and then fills the
 * shared object list in a fixed order: field pictures, then stills with their counters, then the
 * part table's players, then one picture per player. The movie is assembled from that list last.
 * Each new row takes the number one above the last one listed, and later steps look up rows that
 * earlier steps wrote. A scope guard removes the temporary pictures and empties the list when Run
 * leaves, on an error too.
 */
#include "animation/flash_export.h"

#include "animation/animation_drawing.h"
#include "animation/flash_movie_assembly.h"
#include "animation/flash_symbol_pictures.h"
#include "animation/player_bar.h"
#include "animation/supersampled_picture.h"
#include "animation/swf_objects.h"
#include "data/folders.h"
#include "data/part_rows.h"
#include "data/play_access.h"
#include "data/play_datasets.h"
#include "data/play_space.h"
#include "data/program_state.h"
#include "drawing/court.h"
#include "drawing/render_state.h"
#include "platform/bmp_file.h"
#include "platform/dataset_condition.h"
#include "platform/errors.h"

#include <QFile>

namespace {

// The values of a drawing's "Court" part that make its field: when one of them changes from
// one sequence to the next, the field picture is made again.
struct FieldLook {
    // The -1 left in the remembered look makes a first Court part with any other number count as
    // changed. getCourts sets it back to -1 after a zone so that the next field is made again.
    int graphicnr = -1;
    int thickness = 0;
    int rotation = 0;
    int arrow = 0;
    int color = 0;
    int x2 = 0;
    int y2 = 0;
    bool operator==(const FieldLook&) const = default;
};

// Reads the drawing's "Court" part; false when it has none.
bool ReadFieldLook(int d, FieldLook& Look)
{
    auto parts = Datasets().partTable.CloneCursor();
    if (!parts->Locate("Drawingnr;Type", {d, "Court"}))
        return false;
    Look.graphicnr = parts->FieldByName("Graphicnr").AsInteger();
    Look.thickness = parts->FieldByName("thickness").AsInteger();
    Look.rotation = parts->FieldByName("rotation").AsInteger();
    Look.arrow = parts->FieldByName("arrow").AsInteger();
    Look.color = parts->FieldByName("color").AsInteger();
    Look.x2 = parts->FieldByName("x2").AsInteger();
    Look.y2 = parts->FieldByName("y2").AsInteger();
    return true;
}

// True when drawing d has a "ppoly" or "ellipse" part, which getCourts treats as part of the
// field.
bool HasZone(int d)
{
    auto parts = Datasets().partTable.CloneCursor();
    return parts->Locate("Drawingnr;Type", {d, "ppoly"}) || parts->Locate("Drawingnr;Type", {d, "ellipse"});
}

// Whether a part looks different from its partner before it, so that it needs a picture of its own.
bool LookChanged(const AnimPart& P, const AnimPart& Q)
{
    // Position and graphicnr or type are not compared here; storePlayers checks graphicnr and type
    // itself before calling this.
    return P.size != Q.size || P.arrow != Q.arrow || P.rotation != Q.rotation || P.color != Q.color
        || P.color2 != Q.color2 || P.transparent != Q.transparent || P.tekst != Q.tekst;
}

// Removes the pictures of the export and empties the object list when the export ends, by
// an error as well.
class TemporaryPicturesGone {
public:
    // The list is still read by deleteTemporaryImages, so it must run before ClearSwfObjects. A
    // ProgramError is caught because this destructor may run while another error is leaving Run.
    ~TemporaryPicturesGone()
    {
        DeleteFlashButtons();
        try {
            FlashExport::deleteTemporaryImages();
            ClearSwfObjects();
        } catch (const ProgramError&) {
            // The list cannot be read: the pictures stay in the private folder, which goes at exit.
        }
    }
};

void RemoveFile(const QString& path)
{
    // The result is ignored, so a file that is already gone is passed over.
    QFile::remove(path);
}

} // namespace

QString SwfImageName(int Objectnr)
{
    // Object 7 gives "swfimage7".
    return QStringLiteral("swfimage%1").arg(Objectnr);
}

FlashExport::FlashExport(AnimationSettings& Settings, const QString& Password, Progress OnProgress)
    : settings_(Settings), password_(Password), onProgress_(std::move(OnProgress))
{
}

void FlashExport::report(FlashExportStep Step)
{
    if (onProgress_)
        onProgress_(Step);
}

FlashExport::Result FlashExport::Run()
{
    // Checked before anything is written, so a play that is too long leaves no pictures behind and
    // the list untouched.
    if (SequenceCount() > MaxAnimSequences)
        return Result::TooManySequences;
    // Declared before cleanUp, so it ends after the pictures and the list are gone.
    ElementSmoothingOff smoothingOff;
    // Emptied first so that rows of an earlier export cannot be matched by the lookups below.
    ClearSwfObjects();
    TemporaryPicturesGone cleanUp;
    Prepare();
    getCourts(false);
    // Stills and counters come after the fields, so their object numbers follow the field rows.
    getCourts(true);
    getPlayers();
    storePlayers();
    CreateSWF();
    return Result::Written;
}

void FlashExport::Prepare()
{
    table_.Reset(SequenceCount());
}

QImage FlashExport::backgroundPicture(int CourtType, int q, int d, bool Sketch)
{
    return RenderSupersampled(settings_, PlayWidth, PlayHeight, ColorWhite, [&](Canvas& image, double scale) {
        DrawCourt(image, CourtType, d, scale);
        if (Sketch)
            DrawAnimationLines(image, q, scale);
    });
}

QString FlashExport::saveImage(int ObjNr, const QImage& Picture)
{
    const QString name = SwfImageName(ObjNr) + ".bmp";
    SaveBmp(Picture, State().folders.temp + name, 24);
    return name;
}

void FlashExport::getCourts(bool Sketches)
{
    report(FlashExportStep::Fields);
    // sketchCounter counts the shown sequences so far, and previousCounter lags it by one
    // sequence. With sequence 1 shown, 2 animation-only and 3 shown, getNumber gets (1,0), (1,1)
    // and (2,1), so sequence 2 copies the counter of sequence 1.
    int sketchCounter = 0, previousCounter = 0;
    FieldLook remembered;
    int courtType = 0;
    // The last field row written; it is repeated for each unchanged sequence so that the movie
    // reuses the same picture.
    std::optional<SwfObject> lastCourt;
    for (int q = 1; q <= table_.SequenceCount(); ++q) {
        bool changed = false;
        const bool shown = !SequenceAnimationOnly(q);
        if (shown)
            ++sketchCounter;
        const int d = DrawingOfSequence(q);
        FieldLook look;
        if (ReadFieldLook(d, look)) {
            // courtType keeps its value when a drawing has no Court part, so that sequence uses
            // the field type of the one before.
            courtType = look.graphicnr;
            if (!(look == remembered)) {
                changed = true;
                remembered = look;
            }
        }
        // Zones belong to the field picture: the next sequence needs a field of its own too.
        if (HasZone(d)) {
            changed = true;
            // Makes the next sequence's Court part compare different, unless its own graphicnr is
            // -1.
            remembered.graphicnr = -1;
        }
        if (Sketches) {
            getNumber(q, sketchCounter, previousCounter);
            previousCounter = sketchCounter;
        }
        // Stills are stored for every shown sequence; fields only where the look changed or a zone
        // was drawn.
        const bool store = Sketches ? shown : changed;
        if (store) {
            SwfObject row;
            row.Objectnr = LastSwfObjectNr() + 1;
            row.Objectname = saveImage(row.Objectnr, backgroundPicture(courtType, q, d, Sketches));
            row.Objecttype = Sketches ? "sketch" : "court";
            row.Sequence = q;
            row.Graphicnr = courtType;
            row.Type = "court";
            AddSwfObject(row);
            if (!Sketches)
                lastCourt = row;
        } else if (!Sketches && lastCourt) {
            // The copy keeps Objectnr and Objectname, so no new picture file is written for this
            // sequence.
            SwfObject row = *lastCourt;
            row.Sequence = q;
            AddSwfObject(row);
        }
    }
}

void FlashExport::getNumber(int Seq, int Counter, int PreviousCounter)
{
    // Equal counters mean sequence Seq is not shown.
    if (Counter == PreviousCounter && Seq > 1) {
        // An in-between sequence keeps the counter of the sequence before.
        std::optional<SwfObject> before = FirstSwfObjectOf("number", Seq - 1);
        if (!before)
            return;
        SwfObject row = *before;
        row.Sequence = Seq;
        // The end is set to the start so the copied counter does not move.
        row.x2 = row.x1;
        row.y2 = row.y1;
        AddSwfObject(row);
        return;
    }
    const int n = LastSwfObjectNr() + 1;
    FlashPictureBox box;
    if (!DrawAlphaNumber(State().folders.temp + SwfImageName(n), Seq, Counter, box))
        return;
    // The counter starts and ends at the same place, (PlayWidth, CounterRowY), with its box size
    // and x offset.
    AddSwfObject({n, SwfImageName(n), "number", Seq, 1, "number", PlayWidth, CounterRowY, PlayWidth, CounterRowY,
                  box.Width, box.Height, box.XOff, 0});
}

void FlashExport::getPlayers()
{
    report(FlashExportStep::Players);
    table_.getPlayers(true);
}

bool FlashExport::newPlayerPicture(int i, const AnimPart& P)
{
    const int n = LastSwfObjectNr() + 1;
    FlashPictureBox box;
    if (!DrawAlphaLayer(P, State().folders.temp + SwfImageName(n), settings_, box))
        return false;
    AddSwfObject({n, SwfImageName(n), "player", i, P.graphicnr, P.type, P.x1, P.y1, P.x2, P.y2, box.Width,
                  box.Height, box.XOff, box.YOff});
    return true;
}

void FlashExport::storePlayers()
{
    for (int i = 1; i <= table_.SequenceCount(); ++i) {
        for (int p = 1, count = table_.PartCount(i); p <= count; ++p) {
            AnimPart& P = table_.Part(i, p);
            if (P.Match == AnimMatch::None) {
                // A part without a match gets NoTarget as its end before its picture is made.
                P.x2 = NoTarget;
                P.y2 = NoTarget;
                newPlayerPicture(i, P);
                continue;
            }
            if (i == 1) {
                newPlayerPicture(i, P);
                continue;
            }
            const AnimPart& Q = table_.Part(i - 1, p);
            // The part at the same index in the sequence before must be matched by slot or symbol
            // and have the same graphic number and type.
            const bool continues = (Q.Match == AnimMatch::SameSlot || Q.Match == AnimMatch::SameSymbol)
                && Q.graphicnr == P.graphicnr && Q.type == P.type;
            if (!continues) {
                newPlayerPicture(i, P);
                continue;
            }
            // The picture of the sequence before that moves to where this part stands; the
            // newest one when a changed part left two.
            const std::vector<SwfObject> arriving = SwfObjectsWhere(
                Condition::Equal("Objecttype", "player") && Condition::Equal("Sequence", i - 1)
                && Condition::Equal("Graphicnr", P.graphicnr) && Condition::Equal("Type", P.type)
                && Condition::Equal("x2", P.x1) && Condition::Equal("y2", P.y1));
            // No picture of the sequence before ends where this part starts, so the part gets a
            // picture of its own.
            if (arriving.empty()) {
                newPlayerPicture(i, P);
                continue;
            }
            SwfObject row = arriving.back();
            const bool changed = LookChanged(P, Q);
            row.Sequence = i;
            row.x1 = P.x1;
            row.y1 = P.y1;
            row.x2 = P.x2;
            row.y2 = P.y2;
            // When the look changed, the old picture still gets this sequence's move but with
            // Owidth 0. A new picture of the part is then added after it.
            if (changed)
                row.Owidth = 0;
            AddSwfObject(row);
            if (changed)
                newPlayerPicture(i, P);
        }
    }
}

void FlashExport::CreateSWF()
{
    // Progress goes through report, so an empty callback is skipped.
    AssembleFlashMovie(settings_, table_, password_, [this](FlashExportStep step) { report(step); });
}

void FlashExport::deleteTemporaryImages()
{
    for (const SwfObject& o : AllSwfObjects()) {
        // Player and counter pictures are listed without an extension, so both the .bmp and the
        // .jpg forms are tried. Field and still names from saveImage already end in ".bmp".
        if (o.Objecttype == u"player" || o.Objecttype == u"number") {
            RemoveFile(State().folders.temp + o.Objectname + ".bmp");
            RemoveFile(State().folders.temp + o.Objectname + ".jpg");
        } else {
            RemoveFile(State().folders.temp + o.Objectname);
        }
    }
}

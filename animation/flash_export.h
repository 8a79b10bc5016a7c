#pragma once
// The Flash export of the loaded play, without any window: the field of each sequence (made
// again only where it changes), the still of each shown sequence, the sequence counters and the
// symbol pictures are written into the private temporary folder and listed in swfObjectTable; the
// movie is then assembled from that list; the pictures and the list are gone afterwards.
#include "animation/anim_part_table.h"
#include "animation/animation_settings.h"

#include <QImage>
#include <QString>
#include <functional>

// The steps an export reports as it reaches them.
enum class FlashExportStep { Fields, Players, Stream, StreamWritten };

class FlashExport {
public:
    enum class Result { Written, TooManySequences };
    using Progress = std::function<void(FlashExportStep)>;

    // Works on the loaded play and writes Settings.FileName; lowers Settings.AntialiasFactor in
    // place when a supersampled picture cannot be had. Password protects the movie against
    // import (an empty one still marks it).
    FlashExport(AnimationSettings& Settings, const QString& Password, Progress OnProgress = {});

    // The whole export. The temporary pictures, the player bar pictures and the object list are
    // removed whatever happens; an error (a picture or the movie that cannot be written) is
    // raised after that, and the previous movie file is then left as it was.
    Result Run();

    // The steps of Run, in their order, for tests.
    void Prepare();
    // The field pictures (Sketches false) or the still pictures and counters (true).
    void getCourts(bool Sketches);
    void getNumber(int Seq, int Counter, int PreviousCounter);
    void getPlayers();
    void storePlayers();
    void CreateSWF();
    // Deletes the pictures the object list names; missing files are passed over.
    static void deleteTemporaryImages();

    const AnimPartTable& Table() const { return table_; }

private:
    void report(FlashExportStep Step);
    // The field of drawing d (and its lines and texts for the still of sequence q).
    QImage backgroundPicture(int CourtType, int q, int d, bool Sketch);
    // Writes the picture as State().folders.temp + "swfimage" + ObjNr + ".bmp"; gives the file name.
    QString saveImage(int ObjNr, const QImage& Picture);
    // A new picture of the part; false when it covers no pixel.
    bool newPlayerPicture(int i, const AnimPart& P);

    AnimationSettings& settings_;
    QString password_;
    Progress onProgress_;
    AnimPartTable table_;
};

// "swfimage" + the object number: the name of an object's picture (without extension).
QString SwfImageName(int Objectnr);

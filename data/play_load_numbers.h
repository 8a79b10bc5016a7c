#pragma once
// The drawing and tag numbers of a play read from its file in order. They are what
// MaxDrawingNr and NewTagNr give on the rows read so far, kept as running values, so that
// each costs the same however many sequences and parts the play has.
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <utility>

class PlayLoadNumbers {
public:
    // Counts on from the highest drawing number the tables hold.
    explicit PlayLoadNumbers(int highestDrawingnr) : highestDrawing_(highestDrawingnr) {}

    // The drawing of the next sequence (MaxDrawingNr + 1); its parts follow.
    int startSequence();
    // The tag of a new object in the sequence being read, as NewTagNr gives it: the tag of the
    // first object of this type and graphic number in the sequence before that has no
    // counterpart here yet, else one above the highest tag of the play.
    int newTag(const QString& Type, int Graphicnr);
    // A part of the sequence being read, with its type as the table keeps it and its tag.
    void partAdded(const QString& Type, int Graphicnr, int Tagnr);

private:
    using ObjectKey = std::pair<QString, int>;
    // The tags of one type and graphic number in a sequence, in the order they were read.
    // Those before `next` are known to be taken in the sequence being read.
    struct Objects {
        QList<int> tags;
        qsizetype next = 0;
    };

    int highestDrawing_;
    int highestTag_ = 0;
    QHash<ObjectKey, Objects> previous_;
    QHash<ObjectKey, Objects> current_;
    QSet<int> currentTags_;
};

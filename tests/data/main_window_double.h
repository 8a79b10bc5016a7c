#pragma once
// A stand-in for the main window while data tests run: follows what the play store reports, as
// the main window does, and records it.
#include "data/play_store.h"

#include <QObject>
#include <QStringList>
#include <functional>

class MainWindowDouble {
public:
    explicit MainWindowDouble(PlayStore& store) { watch(store); }

    // Follows another store too (a test that moves to a new store).
    void watch(PlayStore& store)
    {
        QObject::connect(&store, &PlayStore::playRemoved, &receiver_,
                         [this](const QString& Playtype, const QString& Category, const QString& Drillname) {
                             removed.append(Playtype + "/" + Category + "/" + Drillname);
                         });
        QObject::connect(&store, &PlayStore::wantedPlayDropped, &receiver_, [this] { ++wantedCleared; });
        QObject::connect(&store, &PlayStore::collectionChanged, &receiver_, [this] { fillTypeBox(); });
    }

    // The refill of the boxes.
    void fillTypeBox()
    {
        ++boxRefills;
        if (onFillTypeBox)
            onFillTypeBox();
    }

    QStringList removed;
    int wantedCleared = 0;
    int boxRefills = 0;
    // What the refill does besides counting (loading the play it shows, say).
    std::function<void()> onFillTypeBox;

private:
    // Ends the connections when the double goes.
    QObject receiver_;
};

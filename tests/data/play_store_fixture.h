#pragma once
// A play store in a fresh folder for each test, live while the test runs, a fixed clock, a
// stand-in main window and recorded message boxes.
#include "data/folders.h"
#include "data/play_data_file.h"
#include "data/play_store.h"
#include "data/program_state.h"
#include "data1_fixture.h"
#include "main_window_double.h"
#include "test_support.h"

#include <QDir>
#include <QFile>

class PlayStoreFixture : public Data1Fixture {
protected:
    void SetUp() override
    {
        Data1Fixture::SetUp();
        state_.folders.playRoot = MakeTestDir("playroot") + "/";
        store_.clock = &fixedNow;
    }

    static QDateTime fixedNow() { return QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)); }

    static QString storePath(const QString& relative) { return State().folders.playRoot + "data/" + relative; }

    static QByteArray readBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Puts a file into the store at the relative path ("Folder/name.dat").
    static void placeFile(const QString& relative, const QByteArray& bytes)
    {
        const QString path = storePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static void placeFixture(const QString& relative, const QString& fixture)
    {
        placeFile(relative, readBytes(FixturePath("play_store/" + fixture)));
    }

    PlayStore store_;
    MainWindowDouble window_{store_};
    ScriptedMessages messages_;
};

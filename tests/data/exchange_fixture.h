#pragma once
// A play store with plays of its own for the exchange file tests, an import window stand-in
// that answers the name-conflict dialog from a script, and helpers to write and read files.
#include "data/exchange_writer.h"
#include "data/part_rows.h"
#include "data/play_access.h"
#include "data/play_import.h"
#include "data/program_state.h"
#include "platform/text_file.h"
#include "play_store_fixture.h"
#include "sequence_texts.h"

#include <QDirIterator>
#include <deque>
#include <functional>

class ScriptedImportHost : public ImportHost {
public:
    void ShowPlay(const QString&, const QString&, const QString&) override {}
    void SetProgressMax(int maximum) override { progressMax = maximum; }
    void SetProgress(int position) override { progress = position; }
    void AskConflict(NameConflict& conflict, bool newNameAllowed, bool allAnswers) override
    {
        asked.append(conflict.key.Drillname + (newNameAllowed ? "+name" : "") + (allAnswers ? "+all" : ""));
        conflict.answer = answers.empty() ? QString("CANCEL") : answers.front().first;
        if (!answers.empty()) {
            if (!answers.front().second.isEmpty())
                conflict.key.Drillname = answers.front().second;
            answers.pop_front();
        }
    }
    void ProcessMessages() override {}
    bool acceptsPlayList() override { return bool(listShown); }
    void showPlayList(const QString& title, const QList<PlayKey>& rows) override { listShown(title, rows); }

    // The Play List the window hands read lists to; none while empty.
    std::function<void(const QString& title, const QList<PlayKey>& rows)> listShown;
    // Answers in turn: the answer and, for an empty answer, the new name.
    std::deque<std::pair<QString, QString>> answers;
    QStringList asked;
    int progressMax = -1;
    int progress = -1;
};

class ExchangeFixture : public PlayStoreFixture {
protected:
    void SetUp() override
    {
        PlayStoreFixture::SetUp();
        State().folders.temp = MakeTestDir("temp") + "/";
    }
    // Builds a play of two sequences in the tables and stores it; the tables then hold it.
    static void storePlay(const PlayKey& key, int quality = 3)
    {
        PlayInfo_type info;
        info.Quality = quality;
        info.Nrplayers = 5;
        info.Subcat1 = "Fast break";
        info.Createdby = QString::fromUtf8("Coach M\u00fcller");
        WritePlayInfo(key.Playtype, key.Category, key.Drillname, info);
        ClearSequencesAndParts();
        AddSequence(1, 1, false);
        setSequenceTexts(1, "{\\rtf1 First \\par}", "", "");
        AddPart(1, 2, "Court", 0, 0, 369, 465, 0, 4426515, 0, 0, -1, 0, 0, 0, "", "", "", "");
        AddPart(1, 3, "Circle", 100, 120, 0, 100, 2, 30, 0, 255, -1, 1, 4000, 0, "A", "Arial", "", "");
        AddPart(1, 0, "Text", 40, 300, 0, 0, 12, 0, 1, 0, -1, 2, 2000, 1, "Line 1\r\nLine 2", "Arial", "1", "7");
        AddSequence(2, 2, true);
        setSequenceTexts(2, "Second", "Focus one\r\nFocus two", "e2");
        AddPart(2, 0, "pass", 100, 120, 150, 200, 2, 0, 0, 0, -1, 3, 6000, 0, "", "", "", "");
        AddPart(2, 0, "ppass", 150, 200, 190, -20, 2, 0, 1, 0, 255, 3, 6000, 0, "", "", "", "");
        Store().DBUpdate(key.Playtype, key.Category, key.Drillname);
    }

    // Loads the play from the store and gives it as the exchange files carry it.
    static PlayContent loadedPlay(const PlayKey& key)
    {
        Store().FillSequenceDataset(key.Playtype, key.Category, key.Drillname);
        return LoadedPlayForExchange(key);
    }

    // Every file below the play store, relative to it, sorted.
    static QStringList storeFiles()
    {
        QStringList files;
        QDirIterator it(State().folders.playRoot + "data", QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(it.next().mid(State().folders.playRoot.size() + 5));
        files.sort();
        return files;
    }

    // Moves to an empty store in a new folder, as on another user's computer.
    void switchToEmptyStore()
    {
        State().folders.playRoot = MakeTestDir("otherroot") + "/";
        otherStore_ = std::make_unique<PlayStore>();
        window_.watch(*otherStore_);
        Store().FillPlayDataset();
        ClearSequencesAndParts();
    }

    static QString writeFile(const QString& name, const QStringList& lines)
    {
        const QString path = MakeTestDir("in") + "/" + name;
        WriteTextLines(path, lines);
        return path;
    }

    bool importFile(const QString& path)
    {
        PlayImport import(host_);
        return import.KDZFileTest(path);
    }

    ScriptedImportHost host_;
    std::unique_ptr<PlayStore> otherStore_;
};

#pragma once
// The Play List tab as the list reader sees it: the import window hands it each list read.
#include "data/play_list.h"
#include "exchange_fixture.h"

class PlayListDouble {
public:
    explicit PlayListDouble(ScriptedImportHost& host) : host_(host)
    {
        host_.listShown = [this](const QString& title, const QList<PlayKey>& rows) {
            list.title = title;
            list.setRows(rows);
            ++loaded;
        };
    }
    ~PlayListDouble() { host_.listShown = nullptr; }
    PlayListDouble(const PlayListDouble&) = delete;
    PlayListDouble& operator=(const PlayListDouble&) = delete;
    PlayList list;
    int loaded = 0;

private:
    ScriptedImportHost& host_;
};

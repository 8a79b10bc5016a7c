#pragma once
// A stand-in for the main window while data tests run: records what the data routines ask of
// it and offers a picture for text measuring.
#include "data/main_window_link.h"
#include "platform/canvas.h"

#include <QStringList>
#include <functional>

class MainWindowLinkDouble : public MainWindowLink {
public:
    MainWindowLinkDouble() : canvas_(369, 465) { previous_ = SetMainWindowLink(this); }
    ~MainWindowLinkDouble() override { SetMainWindowLink(previous_); }

    Canvas& OverviewCanvas() override { return canvas_; }
    void RemoveFromQuickList(const QString& Playtype, const QString& Category, const QString& Drillname) override
    {
        removed.append(Playtype + "/" + Category + "/" + Drillname);
    }
    void ClearSelectWantedPlay() override { ++wantedCleared; }
    void typebox() override
    {
        ++boxRefills;
        if (onTypebox)
            onTypebox();
    }

    QStringList removed;
    int wantedCleared = 0;
    int boxRefills = 0;
    // What the refill does besides counting (loading the play it shows, say).
    std::function<void()> onTypebox;

private:
    Canvas canvas_;
    MainWindowLink* previous_ = nullptr;
};

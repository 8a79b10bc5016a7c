#pragma once
// Hands the pointer events of the drawing picture and of the symbol palettes to the drawing
// editor, completes drags (a palette symbol or the selection, released over the picture), and
// shows the main window's keys to the editor before the focused control sees them.
#include "editor/drawing_editor.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

class QWidget;

// Shows the keys sent to any control of the window to onKey before the control sees them.
class WindowKeyPreview : public QObject {
    Q_OBJECT
public:
    WindowKeyPreview(QWidget* window, std::function<bool(QKeyEvent*)> onKey, std::function<void()> afterEvent,
                     QObject* parent)
        : QObject(parent), window_(window), onKey_(std::move(onKey)), afterEvent_(std::move(afterEvent))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::function<bool(QKeyEvent*)> onKey_;
    std::function<void()> afterEvent_;
    const QEvent* lastKey_ = nullptr;
    QPointer<QWidget> lastReceiver_;
};

class DrawingSurfaceInput : public QObject {
    Q_OBJECT
public:
    // Keys go to onKey first (true: consumed); after every event afterEvent runs.
    DrawingSurfaceInput(DrawingEditor& editor, QWidget* surface, QWidget* window,
                        std::function<bool(QKeyEvent*)> onKey, std::function<void()> afterEvent);
    // A press on the palette widget picks up the symbol that pickUp gives.
    void addPalette(QWidget* palette, std::function<void()> pickUp);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool surfaceEvent(QEvent* event);
    bool paletteEvent(QObject* palette, QEvent* event);
    void drop(QPoint global);

    DrawingEditor& editor_;
    QWidget* surface_;
    QWidget* window_;
    std::function<bool(QKeyEvent*)> onKey_;
    std::function<void()> afterEvent_;
    QHash<QObject*, std::function<void()>> palettes_;
    WindowKeyPreview* keys_ = nullptr;
    bool pressOpen_ = false; // a press reached the editor and its release has not come yet
    bool palettePressOpen_ = false; // the same for a press on a palette
};

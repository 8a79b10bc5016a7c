// Pointer, drag and key events of the Edit Drawing tab handed to the drawing editor.
#include "editor/drawing_surface_input.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

DrawingSurfaceInput::DrawingSurfaceInput(DrawingEditor& editor, QWidget* surface, QWidget* window,
                                         std::function<bool(QKeyEvent*)> onKey, std::function<void()> afterEvent)
    : QObject(surface), editor_(editor), surface_(surface), window_(window), onKey_(std::move(onKey)),
      afterEvent_(std::move(afterEvent))
{
    surface->setMouseTracking(true);
    surface->installEventFilter(this);
    keys_ = new WindowKeyPreview(window, onKey_, afterEvent_, this);
    qApp->installEventFilter(keys_);
}

void DrawingSurfaceInput::addPalette(QWidget* palette, std::function<void()> pickUp)
{
    palettes_.insert(palette, std::move(pickUp));
    palette->installEventFilter(this);
}

bool DrawingSurfaceInput::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == surface_)
        return surfaceEvent(event);
    if (palettes_.contains(watched))
        return paletteEvent(watched, event);
    return false;
}

bool WindowKeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != window_)
        return false;
    // A key the control it was sent to passes on is offered again to each of its parents; only
    // the first offer counts.
    const bool passedOn = event == lastKey_ && lastReceiver_ && widget != lastReceiver_ && widget->isAncestorOf(lastReceiver_);
    if (widget == window_)
        lastKey_ = nullptr;
    if (passedOn)
        return false;
    lastKey_ = widget == window_ ? nullptr : event;
    lastReceiver_ = widget;
    const bool consumed = onKey_(static_cast<QKeyEvent*>(event));
    afterEvent_();
    return consumed;
}

bool DrawingSurfaceInput::surfaceEvent(QEvent* event)
{
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse)
        return false;
    const QPoint at = mouse->position().toPoint();
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        // A quick second press ("select, then grab") comes as a double click; the drawing gives a
        // double click no meaning of its own, so it is the press it stands for, unless the
        // platform already delivered that press.
        if (pressOpen_)
            break;
        [[fallthrough]];
    case QEvent::MouseButtonPress:
        pressOpen_ = true;
        surface_->setFocus();
        editor_.onMousePressed(mouse->button(), mouse->modifiers(), at.x(), at.y());
        break;
    case QEvent::MouseMove:
        // While something is dragged the picture sees no moves, only the drop.
        if (editor_.Dragging == DragSource::None)
            editor_.onMouseMoved(at.x(), at.y());
        break;
    case QEvent::MouseButtonRelease:
        pressOpen_ = false;
        if (editor_.Dragging != DragSource::None)
            drop(mouse->globalPosition().toPoint());
        else
            editor_.onMouseReleased(mouse->button(), mouse->modifiers(), at.x(), at.y());
        break;
    default:
        return false;
    }
    afterEvent_();
    return true;
}

bool DrawingSurfaceInput::paletteEvent(QObject* palette, QEvent* event)
{
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse || mouse->button() != Qt::LeftButton)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        // A coach who drags two symbols from one palette quickly presses it twice within the
        // double-click interval: the second press comes as a double click, and picks up as any
        // press does, unless the platform already delivered that press.
        if (palettePressOpen_)
            return true;
        [[fallthrough]];
    case QEvent::MouseButtonPress:
        palettePressOpen_ = true;
        palettes_.value(palette)();
        break;
    case QEvent::MouseButtonRelease:
        palettePressOpen_ = false;
        if (editor_.Dragging != DragSource::Palette)
            return false;
        drop(mouse->globalPosition().toPoint());
        break;
    default:
        return false;
    }
    afterEvent_();
    return true;
}

void DrawingSurfaceInput::drop(QPoint global)
{
    const DragSource source = editor_.Dragging;
    const QPoint at = surface_->mapFromGlobal(global);
    if (!surface_->rect().contains(at)) {
        editor_.Dragging = DragSource::None;
        return;
    }
    editor_.onDropped(source, at.x(), at.y());
}

#pragma once
// Real input and clipboard owners on the X server the tests run on: xdotool sends key and
// pointer events through the server, xclip owns the clipboard as another program would.
#include "test_support.h"

#include <QGuiApplication>
#include <QPoint>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace x_input {

// Runs an X tool to its end. Gives false, with the reason in *error, when the tool could not
// run or failed.
inline bool run(const QString& program, const QStringList& arguments, QString* error = nullptr,
                const QByteArray& input = {})
{
    QProcess tool;
    // xclip leaves a child behind that serves the clipboard; it must not hold our pipes.
    tool.setStandardOutputFile(QProcess::nullDevice());
    tool.start(program, arguments);
    bool ok = tool.waitForStarted(ProgressWaitMs);
    if (ok && !input.isEmpty())
        tool.write(input);
    tool.closeWriteChannel();
    ok = ok && tool.waitForFinished(ProgressWaitMs) && tool.exitStatus() == QProcess::NormalExit &&
         tool.exitCode() == 0;
    if (!ok && error)
        *error = program + " " + arguments.join(' ') + ": " + tool.errorString() + " " +
                 QString::fromLocal8Bit(tool.readAllStandardError());
    return ok;
}

// Runs xdotool with the arguments, then waits until the program has handled every event the
// run caused. The run's last act resizes a window of the test's own that is never shown: the
// server reports that after all the run's input, and the program takes the server's events in
// order, so once the window has its new size the input before it has been handled.
inline bool xdotool(const QStringList& arguments, QString* error = nullptr)
{
    QWindow mark;
    mark.resize(1, 1);
    mark.create();
    QGuiApplication::sync(); // the server knows the window before xdotool names it
    const QStringList resizeMark = {"windowsize", QString::number(mark.winId()), "2", "1"};
    if (!run("xdotool", arguments + resizeMark, error))
        return false;
    if (WaitUntil([&] { return mark.width() == 2; }))
        return true;
    if (error)
        *error = "the program did not take the events of xdotool " + arguments.join(' ');
    return false;
}

// The screen position of a point of a widget, as xdotool takes it.
inline QStringList at(const QWidget* widget, QPoint point)
{
    const QPoint global = widget->mapToGlobal(point);
    return {QString::number(global.x()), QString::number(global.y())};
}

} // namespace x_input

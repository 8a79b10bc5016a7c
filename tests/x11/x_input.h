#pragma once
// Real input and clipboard owners on the X server the tests run on: xdotool sends key and
// pointer events through the server, xclip owns the clipboard as another program would.
#include <QApplication>
#include <QElapsedTimer>
#include <QPoint>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <functional>

namespace x_input {

// Runs an X tool to its end and lets the program handle what the server sent meanwhile.
// Gives false, with the reason in *error, when the tool could not run or failed.
inline bool run(const QString& program, const QStringList& arguments, QString* error = nullptr,
                const QByteArray& input = {})
{
    QProcess tool;
    // xclip leaves a child behind that serves the clipboard; it must not hold our pipes.
    tool.setStandardOutputFile(QProcess::nullDevice());
    tool.start(program, arguments);
    bool ok = tool.waitForStarted(5000);
    if (ok && !input.isEmpty())
        tool.write(input);
    tool.closeWriteChannel();
    ok = ok && tool.waitForFinished(10000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    if (!ok && error)
        *error = program + " " + arguments.join(' ') + ": " + tool.errorString() + " " +
                 QString::fromLocal8Bit(tool.readAllStandardError());
    QTest::qWait(50);
    return ok;
}

inline bool xdotool(const QStringList& arguments, QString* error = nullptr)
{
    return run("xdotool", arguments, error);
}

// The screen position of a point of a widget, as xdotool takes it.
inline QStringList at(const QWidget* widget, QPoint point)
{
    const QPoint global = widget->mapToGlobal(point);
    return {QString::number(global.x()), QString::number(global.y())};
}

// Waits until the condition holds, handling events; false when it never did.
inline bool waitUntil(const std::function<bool()>& condition, int ms = 3000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > ms)
            return false;
        QTest::qWait(20);
    }
    return true;
}

} // namespace x_input

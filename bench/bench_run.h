#pragma once
// What every benchmark shares. Given "--smoke", a benchmark runs once at its smallest size, to
// show that it still works (its times mean nothing then; the test script runs each so). Each
// checks the work it did and ends with a non-zero exit code when that check fails.
#include <QImage>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstring>

namespace bench {

// Whether "--smoke" is among the arguments.
inline bool SmokeRun(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--smoke") == 0)
            return true;
    return false;
}

// The arguments after the program's name, "--smoke" left out.
inline QStringList PlainArguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--smoke") != 0)
            arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// Whether the picture has the size and shows a drawing: at least the given number of colours.
inline bool ShowsADrawing(const QImage& picture, QSize size, int colours = 3)
{
    if (picture.size() != size)
        return false;
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> seen;
    for (int y = 0; y < pixels.height() && seen.size() < colours; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width() && seen.size() < colours; ++x)
            seen.insert(line[x]);
    }
    return seen.size() >= colours;
}

// Collects what the check of the work found wrong.
class WorkCheck {
public:
    // Notes the failure when the condition does not hold; gives the condition.
    bool expect(bool condition, const QString& failure)
    {
        if (!condition)
            failures_.append(failure);
        return condition;
    }
    bool ok() const { return failures_.isEmpty(); }
    // Prints "PASS" or each failure, and gives the exit code of the benchmark.
    int verdict() const
    {
        if (ok()) {
            std::printf("PASS: the work done checks out\n");
            return 0;
        }
        for (const QString& failure : failures_)
            std::printf("FAIL: %s\n", qPrintable(failure));
        return 1;
    }

private:
    QStringList failures_;
};

} // namespace bench

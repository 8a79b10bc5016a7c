#pragma once
// Checks of PDF files with the system's PDF tools (qpdf, pdftotext, pdfinfo, pdftoppm).
#include <QImage>
#include <QList>
#include <QRectF>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

struct ToolResult {
    int exitCode = -1;
    QString output;
};

inline ToolResult RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll())};
}

// qpdf's structural check: exit code 0 and its report.
inline ToolResult QpdfCheck(const QString& pdf)
{
    return RunTool("qpdf", {"--check", pdf});
}

// The text of one page (1-based), or of all pages for page 0, in reading layout.
inline QString PdfText(const QString& pdf, int page = 0)
{
    QStringList arguments{"-layout", "-enc", "UTF-8"};
    if (page > 0)
        arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
    return RunTool("pdftotext", arguments << pdf << "-").output.remove('\f');
}

inline int PdfPageCount(const QString& pdf)
{
    const QRegularExpressionMatch match =
        QRegularExpression("Pages:\\s+(\\d+)").match(RunTool("pdfinfo", {pdf}).output);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The page rendered by pdftoppm at the resolution, as a picture (null when it failed).
inline QImage PdfPagePicture(const QString& pdf, int page, int dotsPerInch, const QString& pngBase)
{
    RunTool("pdftoppm", {"-png", "-r", QString::number(dotsPerInch), "-f", QString::number(page), "-l",
                         QString::number(page), "-singlefile", pdf, pngBase});
    return QImage(pngBase + ".png");
}

// pdffonts' table: one line per font of the file, without the two heading lines.
inline QStringList PdfFonts(const QString& pdf)
{
    QStringList lines = RunTool("pdffonts", {pdf}).output.split('\n', Qt::SkipEmptyParts);
    return lines.mid(2);
}

// The object numbers of the pictures pdfimages lists (one entry per use on a page).
inline QStringList PdfImageObjects(const QString& pdf)
{
    QStringList objects;
    const QStringList lines = RunTool("pdfimages", {"-list", pdf}).output.split('\n', Qt::SkipEmptyParts);
    for (const QString& line : lines.mid(2)) {
        const QStringList columns = line.simplified().split(' ');
        if (columns.size() > 10)
            objects << columns[10];
    }
    return objects;
}

// A word of the text layer, where pdftotext finds it: its page (1-based) and box in points.
struct PdfWord {
    int page = 0;
    QString text;
    QRectF box;
};

inline QList<PdfWord> PdfWords(const QString& pdf)
{
    QList<PdfWord> words;
    const QString html = RunTool("pdftotext", {"-bbox", "-enc", "UTF-8", pdf, "-"}).output;
    const QRegularExpression tag("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>");
    int page = 0;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(0).startsWith("<page")) {
            ++page;
            continue;
        }
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        words.append({page, match.captured(5), QRectF(topLeft, bottomRight)});
    }
    return words;
}

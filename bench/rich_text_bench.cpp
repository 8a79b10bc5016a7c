// Speed of the rich-text reader and of the RTF-to-HTML converter on large texts: a text of
// about 300 KB with 10,000 formatting changes in large font and colour tables, one paragraph
// of many formatting runs, and many bullet paragraphs. Each is timed at two sizes, so that
// the growth shows: a linear reader takes about twice as long for twice the input. The read
// text and the converted page must both end in the text's last word. With --smoke each is
// timed at a tenth of its sizes.
#include "bench/bench_run.h"
#include "output/rtf_to_html.h"
#include "platform/rtf_reader.h"
#include "tests/large_rich_texts.h"

#include <QApplication>
#include <QTextDocument>
#include <chrono>
#include <cstdio>
#include <functional>

namespace {

using Clock = std::chrono::steady_clock;

// A text of about 300 KB with 10,000 formatting changes in tables of 2,000 fonts and colours
// at full size.
QString formattingChanges(int changes)
{
    return FormattingChanges(changes, changes / 5);
}

double secondsOf(const std::function<void()>& work)
{
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Times the converter and the reader on the text made at half the size and at the size;
// gives false, with a message, when either lost the text's last word.
bool timeReaderAndConverter(const char* what, const std::function<QString(int)>& make,
                            const std::function<QString(int)>& lastWord, int size)
{
    bool whole = true;
    for (const int n : {size / 2, size}) {
        const QString rtf = make(n);
        QString html;
        const double convert = secondsOf([&] { html = CreateHtmlText(rtf); });
        QString text;
        const double read = secondsOf([&] {
            QTextDocument document;
            ReadRtf(rtf, document);
            text = document.toPlainText();
        });
        std::printf("%-34s %6d  %5lld KB  convert %8.3f s  read %8.3f s\n", what, n,
                    static_cast<long long>(rtf.size() / 1024), convert, read);
        const QString last = lastWord(n);
        if (!text.trimmed().endsWith(last) || !html.contains(last)) {
            std::printf("FAIL: %s of %d: the %s lost the last word \"%s\"\n", what, n,
                        text.trimmed().endsWith(last) ? "page" : "read text", qPrintable(last));
            whole = false;
        }
    }
    return whole;
}

QString LastWord(int words)
{
    return QString("w%1").arg(words - 1);
}

QString LastItem(int items)
{
    return QString("item %1").arg(items - 1);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int share = bench::SmokeRun(argc, argv) ? 10 : 1;
    bool ok = timeReaderAndConverter("formatting changes, large tables", formattingChanges, LastWord, 10000 / share);
    ok = timeReaderAndConverter("runs in one paragraph", RunsInOneParagraph, LastWord, 20000 / share) && ok;
    ok = timeReaderAndConverter("bullet paragraphs", BulletParagraphs, LastItem, 20000 / share) && ok;
    std::printf("%s\n", ok ? "PASS: every text was read and converted whole" : "FAIL: a text lost its end");
    return ok ? 0 : 1;
}

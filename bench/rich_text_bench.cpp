// Speed of the rich-text reader and of the RTF-to-HTML converter on large texts: a text of
// about 300 KB with 10,000 formatting changes in large font and colour tables, one paragraph
// of many formatting runs, and many bullet paragraphs. Each is timed at two sizes, so that
// the growth shows: a linear reader takes about twice as long for twice the input.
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

void timeReaderAndConverter(const char* what, const std::function<QString(int)>& make, int size)
{
    for (const int n : {size / 2, size}) {
        const QString rtf = make(n);
        const double convert = secondsOf([&] { CreateHtmlText(rtf); });
        const double read = secondsOf([&] {
            QTextDocument document;
            ReadRtf(rtf, document);
        });
        std::printf("%-34s %6d  %5lld KB  convert %8.3f s  read %8.3f s\n", what, n,
                    static_cast<long long>(rtf.size() / 1024), convert, read);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    timeReaderAndConverter("formatting changes, large tables", formattingChanges, 10000);
    timeReaderAndConverter("runs in one paragraph", RunsInOneParagraph, 20000);
    timeReaderAndConverter("bullet paragraphs", BulletParagraphs, 20000);
    return 0;
}

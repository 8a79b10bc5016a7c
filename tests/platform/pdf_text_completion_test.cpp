// The completion of a PDF's text with the characters beyond the basic plane: it is made only
// where Qt's numbering of the glyphs is the log's, and a damaged file is left alone.
#include "mutations.h"
#include "pdf_tools.h"
#include "platform/pdf_text_completion.h"
#include "test_support.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <gtest/gtest.h>

namespace {

const QString Grin = QString::fromUcs4(U"\U0001F600");
const QString Tai = QString::fromUcs4(U"\U0001D306");

// A page of the drawn texts from Qt's PDF writer; the log notes the logged texts.
QByteArray DrawnPdf(const QStringList& drawn, const QStringList& logged, PdfGlyphLog& log)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    QFont font("DejaVu Sans");
    font.setPixelSize(120);
    painter.setFont(font);
    for (int i = 0; i < drawn.size(); ++i)
        painter.drawText(QPointF(200, 300 + 200 * i), drawn[i]);
    for (const QString& text : logged)
        log.addText(text, painter.font());
    painter.end();
    return buffer.data();
}

} // namespace

TEST(PdfTextCompletion, IsMadeOnlyWhereTheLogNumbersTheGlyphsAsTheFileDoes)
{
    const QString dir = MakeTestDir("pdfcompletion");
    struct Case { QStringList drawn; QStringList logged; bool completed; const char* what; };
    const Case cases[] = {
        {{"Grin " + Grin + " and " + Tai}, {"Grin " + Grin + " and " + Tai}, true, "as drawn"},
        {{Grin + Tai}, {Tai + Grin}, false, "the glyphs logged in another order"},
        {{"a " + Grin, "b " + Tai}, {"b " + Tai}, false, "a text the log did not see"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PdfGlyphLog log;
        const QByteArray pdf = DrawnPdf(c.drawn, c.logged, log);
        const QByteArray completion = PdfTextCompletion(pdf, log);
        EXPECT_EQ(!completion.isEmpty(), c.completed);
        if (!c.completed)
            continue;
        const QString path = dir + "/completed.pdf";
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pdf + completion);
        file.close();
        EXPECT_EQ(QpdfCheck(path).exitCode, 0);
        EXPECT_TRUE(PdfText(path).contains(c.drawn[0])) << qPrintable(PdfText(path));
    }
}

TEST(PdfTextCompletion, ADamagedFileIsReadWithoutHarm)
{
    PdfGlyphLog log;
    const QString text = "Grin " + Grin + " and " + Tai;
    const QByteArray pdf = DrawnPdf({text}, {text}, log);
    ASSERT_FALSE(PdfTextCompletion(pdf, log).isEmpty());
    ExpectReadOrProgramError({pdf}, 400, 3406, [&](const QByteArray& bytes) { PdfTextCompletion(bytes, log); },
                             DamageOutcome::NoError);
}

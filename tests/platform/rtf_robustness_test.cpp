// Damaged rich texts: the reader takes whatever it is given without an error or a crash, and
// what it read can be written and read again.
#include "platform/rtf_reader.h"
#include "platform/rtf_writer.h"
#include "platform/text_file.h"
#include "mutations.h"
#include "test_support.h"

#include <QFile>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

constexpr int Variants = 3000;

QByteArray FixtureBytes(const QString& name)
{
    QFile file(FixturePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(RtfRobustness, DamagedRichTextsReadWithoutErrors)
{
    const QByteArray fixture = FixtureBytes("rich_sequence_text.rtf");
    ASSERT_FALSE(fixture.isEmpty());
    // Nested and optional groups, Unicode with its fallback, and tables left open.
    const QByteArray nested = "{\\rtf1\\ansi\\uc2{\\fonttbl{\\f0\\fcharset2 Symbol;}{\\f3 Ar\\'e9al;}}"
                              "{\\colortbl;\\red300\\green-1\\blue7;}{\\*\\generator x}\\f3\\cf1\\fs-4 "
                              "a\\u-3913??b{\\b\\i{\\ul c\\'b7}}\\f0\\'b7\\tab\\line\\~\\_\\-\\{\\}"
                              "{\\pn\\pnlvlblt{\\pntxtb\\'b7}}\\par\\pard\\qj d\\\r\ne";
    ExpectReadOrProgramError({fixture, nested}, Variants, 21, [](const QByteArray& bytes) {
        QTextDocument document;
        ReadRtf(DecodeAnsi(bytes), document);
        QTextDocument again;
        ReadRtf(WriteRtf(document), again);
        RtfToPlainText(DecodeAnsi(bytes));
    }, DamageOutcome::NoError);
}

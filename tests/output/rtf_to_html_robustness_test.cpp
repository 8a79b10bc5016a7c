// Damaged rich texts: the converter turns whatever it is given into HTML without an error or
// a crash.
#include "output/rtf_to_html.h"
#include "platform/text_file.h"
#include "mutations.h"
#include "test_support.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

constexpr int Variants = 3000;

} // namespace

TEST(RtfToHtmlRobustness, DamagedRichTextsConvertWithoutErrors)
{
    QFile file(FixturePath("rich_sequence_text.rtf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray fixture = file.readAll();
    // Tables that never close, a style sheet, and escapes cut at the end.
    const QByteArray open = "{\\rtf1{\\fonttbl{\\f0 A;}{\\f1\\fcharset2 S;}\r\n{\\colortbl;\\red9\\green\\blue;"
                            "{\\stylesheet{\\s1 x;}}\r\n\\f1\\fs\\cf9 a\\u-3913?\\pntext\\'b7\\tab}\\b\\i\\ul "
                            "\\strike b\\super c\\sub d\\nosupersub\\qc\\qr\\par\\pard\\'4";
    ExpectReadOrProgramError({fixture, open}, Variants, 31, [](const QByteArray& bytes) {
        CreateHtmlText(DecodeAnsi(bytes));
    }, DamageOutcome::NoError);
}

/*
 * Loads the rich text into an editing control and returns that control's plain text.
 */
#include "output/sequence_plain_text.h"

#include "platform/rich_text_edit.h"

QString PlainTextOf(const QString& RichText)
{
    RichTextEdit control;
    control.loadRtf(RichText);
    return control.toPlainText();
}

#include "platform/rich_text_edit.h"

#include "platform/rtf_reader.h"
#include "platform/rtf_writer.h"

#include <QKeyEvent>

RichTextEdit::RichTextEdit(QWidget* parent) : QTextEdit(parent)
{
}

void RichTextEdit::loadRtf(const QString& rtf)
{
    ReadRtf(rtf, *document());
    // A control already on screen does not lay out text that replaced its whole content.
    document()->markContentsDirty(0, document()->characterCount());
    moveCursor(QTextCursor::Start);
}

QString RichTextEdit::saveRtf() const
{
    return WriteRtf(*document());
}

void RichTextEdit::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & Qt::ShiftModifier) && !isReadOnly()) {
        textCursor().insertBlock();
        ensureCursorVisible();
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

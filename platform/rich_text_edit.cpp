#include "platform/rich_text_edit.h"

#include "platform/rtf_reader.h"
#include "platform/rtf_writer.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

RichTextEdit::RichTextEdit(QWidget* parent) : QTextEdit(parent)
{
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { refuseExcess(position, added); });
}

void RichTextEdit::loadRtf(const QString& rtf)
{
    loading_ = true;
    ReadRtf(rtf, *document());
    loading_ = false;
    // A control already on screen does not lay out text that replaced its whole content.
    document()->markContentsDirty(0, document()->characterCount());
    moveCursor(QTextCursor::Start);
}

void RichTextEdit::setMaxLength(int characters)
{
    maxLength_ = characters;
}

void RichTextEdit::refuseExcess(int position, int added)
{
    if (loading_ || maxLength_ <= 0 || added <= 0)
        return;
    // The document counts one closing paragraph mark beyond the text.
    const int excess = document()->characterCount() - 1 - maxLength_;
    if (excess <= 0)
        return;
    // What goes is the end of the inserted text. A paste into an empty text is reported with
    // the closing paragraph mark among the added characters, so the added range can reach one
    // beyond the last position a cursor may take.
    const int end = std::min(position + added, document()->characterCount() - 1);
    const int start = std::max(position, end - excess);
    QTextCursor cursor(document());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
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

bool RichTextEdit::canInsertFromMimeData(const QMimeData* source) const
{
    return source && (source->hasHtml() || source->hasText());
}

void RichTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (!source || isReadOnly())
        return;
    // The text control reads the first format of what it is given without asking whether there
    // is one, which an empty clipboard of the X server is; it gets only the formats it inserts.
    QMimeData taken;
    if (source->hasHtml())
        taken.setHtml(source->html());
    if (source->hasText())
        taken.setText(source->text());
    if (taken.formats().isEmpty())
        return;
    QTextEdit::insertFromMimeData(&taken);
}

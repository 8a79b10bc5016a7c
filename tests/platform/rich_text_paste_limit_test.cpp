// The length limit of the rich-text edit against every way a text comes in: pasted from the
// clipboard as plain or as rich text, or dropped as either, into an empty, a half-full and a
// full text. Qt reports the first insertion into an empty document with its closing paragraph
// mark counted among the added characters, which the cut must survive.
#include "platform/rich_text_edit.h"
#include "test_support.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr int Limit = 10;
const QString Pasted = "012345678901";

std::unique_ptr<QMimeData> PlainText()
{
    auto data = std::make_unique<QMimeData>();
    data->setText(Pasted);
    return data;
}

std::unique_ptr<QMimeData> RichText()
{
    auto data = std::make_unique<QMimeData>();
    data->setHtml("<b>" + Pasted + "</b>");
    data->setText(Pasted);
    return data;
}

// Puts the data on the clipboard and pastes it where the cursor is.
void Paste(RichTextEdit& edit, std::unique_ptr<QMimeData> data)
{
    QGuiApplication::clipboard()->setMimeData(data.release());
    edit.paste();
    QGuiApplication::clipboard()->clear();
}

// Drops the data at the end of the text, as a drag from another program ends.
void Drop(RichTextEdit& edit, std::unique_ptr<QMimeData> data)
{
    QTextCursor end(edit.document());
    end.movePosition(QTextCursor::End);
    const QPoint at = edit.cursorRect(end).center();
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit.viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit.viewport(), &move);
    QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit.viewport(), &drop);
}

} // namespace

TEST(RichTextEditLimit, EveryPasteAndDropIsCutToTheLimitWhateverTheTextHeld)
{
    const struct {
        const char* name;
        std::function<void(RichTextEdit&)> insert;
    } paths[] = {
        {"paste of plain text", [](RichTextEdit& edit) { Paste(edit, PlainText()); }},
        {"paste of rich text", [](RichTextEdit& edit) { Paste(edit, RichText()); }},
        {"drop of plain text", [](RichTextEdit& edit) { Drop(edit, PlainText()); }},
        {"drop of rich text", [](RichTextEdit& edit) { Drop(edit, RichText()); }},
    };
    const struct {
        const char* name;
        QString before;
        QString after;
    } texts[] = {
        {"empty", "", "0123456789"},
        {"half-full", "abcde", "abcde01234"},
        {"full", "abcdefghij", "abcdefghij"},
    };
    for (const auto& path : paths) {
        for (const auto& text : texts) {
            SCOPED_TRACE(std::string(path.name) + " into the " + text.name + " text");
            RichTextEdit edit;
            edit.setMaxLength(Limit);
            edit.resize(300, 200);
            edit.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit, ProgressWaitMs));
            edit.setPlainText(text.before);
            edit.moveCursor(QTextCursor::End);
            path.insert(edit);
            EXPECT_EQ(edit.toPlainText().toStdString(), text.after.toStdString());
        }
    }
}

// Paste into the sequence text under a real X server, where the clipboard belongs to another
// program or to nobody: every way a coach pastes takes text or rich text and leaves the text
// alone otherwise, whatever the clipboard holds.
#include "editor/main_window_fixture.h"
#include "platform/rich_text_edit.h"
#include "x_input.h"

#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QTabWidget>
#include <QTextCursor>
#include <QToolButton>

namespace {

// Describes one clipboard content, how it is offered and seen, and what the text should hold after
// "Start" and one paste.
struct ClipboardState {
    const char* name;
    const char* target;   // what xclip offers; none: the clipboard has no owner
    const char* seenAs;   // the format the program reads it as
    QByteArray content;
    QString expectedText; // after "Start" and the paste
    bool bold = false;    // the pasted words are bold
};

class TextPaste : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        writePlay("Play", "Zone", "Run", plainSequences(2));
        startUp();
        ASSERT_TRUE(showActive());
        // The text page is made current so the sequence editor and its paste controls are visible.
        form_->pages->setCurrentWidget(form_->textPage);
    }

    void TearDown() override
    {
        // Whatever xclip still serves goes with the clipboard's new owner, nobody.
        QGuiApplication::clipboard()->clear();
        MainWindowFixture::TearDown();
    }

    // Gives the clipboard the state's content from another program, or empties it.
    void fillClipboard(const ClipboardState& state)
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        // Clearing first drops the program's own ownership, so the next owner is the outside
        // program or nobody.
        clipboard->clear();
        // With no target, the test waits until Qt sees no formats at all.
        if (!state.target) {
            ASSERT_TRUE(WaitUntil([&] {
                const QMimeData* data = clipboard->mimeData();
                return !data || data->formats().isEmpty();
            })) << "the clipboard kept an owner";
            return;
        }
        QString error;
        // xclip reads the content on its input and serves it under the target type. Qt learns of
        // the new owner asynchronously, hence the wait for the seenAs format.
        ASSERT_TRUE(x_input::run("xclip", {"-selection", "clipboard", "-t", state.target, "-i"}, &error, state.content))
            << error.toStdString();
        ASSERT_TRUE(WaitUntil([&] {
            const QMimeData* data = clipboard->mimeData();
            return data && data->formats().contains(state.seenAs);
        })) << "xclip did not take the clipboard with " << state.target;
    }

    void startText()
    {
        RichTextEdit* text = form_->sequenceTextEdit;
        text->clear();
        // The character format is reset so that bold from an earlier rich paste does not carry
        // into the next case.
        text->setCurrentCharFormat(QTextCharFormat());
        text->setPlainText("Start");
        // The cursor at the end makes the paste append after "Start".
        text->moveCursor(QTextCursor::End);
        text->setFocus();
        ASSERT_TRUE(WaitUntil([&] { return text->hasFocus(); }));
    }

    // The editor's context menu is looked up as its child QMenu.
    QMenu* textPopup() const { return form_->sequenceTextEdit->findChild<QMenu*>(); }
};

// An 8 by 8 red PNG, so the clipboard can hold a picture and no text.
QByteArray PngPicture()
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

} // namespace

TEST_F(TextPaste, EveryPastePathTakesTextOrRichTextAndIgnoresAnythingElse)
{
    const ClipboardState states[] = {
        {"nothing", nullptr, nullptr, {}, "Start"},
        {"plain text", "UTF8_STRING", "text/plain", "Quick pass", "StartQuick pass"},
        {"rich text", "text/html", "text/html", "<b>Bold run</b>", "StartBold run", true},
        {"a picture only", "image/png", "image/png", PngPicture(), "Start"},
    };
    RichTextEdit* text = form_->sequenceTextEdit;
    const struct {
        const char* name;
        std::function<void()> paste;
    } paths[] = {
        {"Edit > Paste",
         [&] {
             // Emitting aboutToShow lets the menu update the paste action's state, as a real
             // opening would, before it is checked and triggered.
             emit form_->editMenu->aboutToShow();
             ASSERT_TRUE(form_->pasteAction->isVisible() && form_->pasteAction->isEnabled());
             form_->pasteAction->trigger();
         }},
        {"Ctrl+V", [&] { ASSERT_TRUE(x_input::xdotool({"key", "ctrl+v"})); }},
        {"tool button",
         [&] {
             QToolButton* button = form_->pasteButton;
             ASSERT_TRUE(button->isVisible() && button->isEnabled());
             ASSERT_TRUE(x_input::xdotool(QStringList{"mousemove"} + x_input::at(button, button->rect().center()) +
                                          QStringList{"click", "1"}));
         }},
        {"pop-up",
         [&] {
             ASSERT_TRUE(x_input::xdotool(QStringList{"mousemove"} +
                                          x_input::at(text->viewport(), text->viewport()->rect().center()) +
                                          QStringList{"click", "3"}));
             QMenu* popup = textPopup();
             ASSERT_TRUE(popup && WaitUntil([&] { return popup->isVisible(); }));
             QAction* paste = nullptr;
             // The Paste entry is picked by its text.
             for (QAction* item : popup->actions())
                 if (item->text() == "Paste")
                     paste = item;
             ASSERT_TRUE(paste);
             ASSERT_TRUE(x_input::xdotool(QStringList{"mousemove"} +
                                          x_input::at(popup, popup->actionGeometry(paste).center()) +
                                          QStringList{"click", "1"}));
             // The test waits until the menu has closed, so the paste is done before the text is
             // checked.
             ASSERT_TRUE(WaitUntil([&] { return !popup->isVisible(); }));
         }},
    };
    // Every state meets every path, 16 cases. The clipboard and the text are set up again each
    // time, so no case depends on the one before.
    for (const auto& state : states) {
        for (const auto& path : paths) {
            SCOPED_TRACE(std::string(path.name) + " with " + state.name);
            fillClipboard(state);
            startText();
            path.paste();
            EXPECT_EQ(text->toPlainText(), state.expectedText);
            // At the end position the format is that of the last character, so its weight tells
            // whether the pasted words are bold.
            QTextCursor last(text->document());
            last.movePosition(QTextCursor::End);
            EXPECT_EQ(last.charFormat().fontWeight() >= QFont::Bold, state.bold);
        }
    }
}

TEST_F(TextPaste, APasteLongerThanTheLimitIntoAnEmptyTextKeepsTheLimit)
{
    // A first paste into an empty text, from another program through Ctrl+V.
    const QByteArray words = QByteArray("Cut to the basket and wait. ").repeated(600000 / 28);
    ASSERT_GT(words.size(), SequenceTextMaxLength);
    const ClipboardState longText{"long text", "UTF8_STRING", "text/plain", words, {}};
    fillClipboard(longText);
    RichTextEdit* text = form_->sequenceTextEdit;
    text->clear();
    text->setFocus();
    ASSERT_TRUE(WaitUntil([&] { return text->hasFocus(); }));
    ASSERT_TRUE(x_input::xdotool({"key", "ctrl+v"}));
    // The key press goes through the X server, so the test waits for the text to arrive before
    // measuring it.
    ASSERT_TRUE(WaitUntil([&] { return !text->document()->isEmpty(); }));
    // The pasted text is cut to exactly the limit.
    EXPECT_EQ(text->toPlainText().size(), SequenceTextMaxLength);
}

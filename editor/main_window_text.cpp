// The sequence text: storing the edited text into its sequence row, the default font, the
// Edit Text tab's tool bar, the clipboard and font commands and the circled numbers.
#include "editor/main_window.h"

#include "data/font_lists.h"
#include "data/program_state.h"
#include "data/play_datasets.h"
#include "data/settings_store.h"
#include "editor/sequence_text_rules.h"
#include "platform/color.h"
#include "platform/rich_text_edit.h"

#include <QAction>
#include <QFontDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextList>
#include <QToolBar>
#include <QToolButton>

namespace {

// Digit 0 maps to code 115; any other digit d maps to '0' + d + 57. For example, digit 3 gives 48
// + 3 + 57 = 108.
constexpr int WingdingsZeroCode = 115;
constexpr int WingdingsDigitOffset = 57;
// The font is looked up through FindFontName, and the insertion is skipped when it is not found.
const QString CircledNumberFont = QStringLiteral("wingdings 2");

// Pictures of the copy and paste buttons, for which fonts have no common sign.
QIcon sheetsIcon(bool clipboard)
{
    // 24 by 24 pixels, the icon size the tool bar sets, on a transparent background.
    QPixmap picture(24, 24);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 1));
    // The paste picture is a board with a sheet and a clip; the copy picture is two overlapping
    // sheets.
    if (clipboard) {
        painter.setBrush(QColor(0xC8, 0x9B, 0x5A));
        painter.drawRect(4, 3, 15, 19);
        painter.setBrush(Qt::white);
        painter.drawRect(7, 7, 9, 12);
        painter.setBrush(Qt::gray);
        painter.drawRect(8, 1, 7, 4);
    } else {
        painter.setBrush(Qt::white);
        painter.drawRect(3, 2, 11, 14);
        painter.drawRect(9, 7, 11, 14);
    }
    return QIcon(picture);
}

// Every button has a fixed size of 31 by 30. toggle makes it stay down after a click, as the
// style, bullet and alignment buttons do.
QToolButton* addButton(QToolBar* bar, const QString& hint, const QString& glyph, bool toggle)
{
    auto* button = new QToolButton(bar);
    button->setText(glyph);
    button->setToolTip(hint);
    button->setCheckable(toggle);
    button->setFixedSize(31, 30);
    bar->addWidget(button);
    return button;
}

// Sets the button's state without emitting its signals, so showing the text's state does not apply
// a format.
void setDown(QToolButton* button, bool down)
{
    const QSignalBlocker quiet(button);
    button->setChecked(down);
}

} // namespace

void MainWindow::buildTextToolBar(QWidget* parent)
{
    textToolBar = new QToolBar(parent);
    textToolBar->setIconSize(QSize(24, 24));
    cutButton = addButton(textToolBar, "Cut selected text", "\u2702", false);
    copyButton = addButton(textToolBar, "Copy selected text", QString(), false);
    copyButton->setIcon(sheetsIcon(false));
    pasteButton = addButton(textToolBar, "Paste contents of clipboard", QString(), false);
    pasteButton->setIcon(sheetsIcon(true));
    undoButton = addButton(textToolBar, "Undo", "\u21B6", false);
    textToolBar->addSeparator();
    boldButton = addButton(textToolBar, "Bold", "B", true);
    italicButton = addButton(textToolBar, "Italic", "I", true);
    underlineButton = addButton(textToolBar, "Underline", "U", true);
    QFont font = boldButton->font();
    font.setBold(true);
    boldButton->setFont(font);
    font.setBold(false);
    font.setItalic(true);
    italicButton->setFont(font);
    font.setItalic(false);
    font.setUnderline(true);
    underlineButton->setFont(font);
    textToolBar->addSeparator();
    bulletsButton = addButton(textToolBar, "Bullets|Enter bullet mode", "\u2022", true);
    textToolBar->addSeparator();
    alignLeftButton = addButton(textToolBar, "Align Left", "\u2261L", true);
    centerButton = addButton(textToolBar, "Center", "\u2261C", true);
    alignRightButton = addButton(textToolBar, "Align Right", "\u2261R", true);
}

void MainWindow::connectTextCommands()
{
    // Both text views share the same maximum length.
    overviewText->setMaxLength(SequenceTextMaxLength);
    sequenceTextEdit->setMaxLength(SequenceTextMaxLength);
    // The editor's filter gets the keys. Clicks go to the viewport, which gets a filter of its own
    // below.
    sequenceTextEdit->installEventFilter(this);
    // The editor's pop-up offers the three clipboard commands only.
    sequenceTextEdit->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* popup = new QMenu(sequenceTextEdit);
    connect(popup->addAction("Cut"), &QAction::triggered, this, &MainWindow::onCutClicked);
    // Copy goes straight to the editor, while cut and paste go through the window's handlers.
    connect(popup->addAction("Copy"), &QAction::triggered, sequenceTextEdit, &QTextEdit::copy);
    connect(popup->addAction("Paste"), &QAction::triggered, this, &MainWindow::onPasteClicked);
    connect(sequenceTextEdit, &QWidget::customContextMenuRequested, popup,
            [this, popup](const QPoint& at) { popup->popup(sequenceTextEdit->mapToGlobal(at)); });
    sequenceTextEdit->viewport()->installEventFilter(this);

    connect(cutButton, &QToolButton::clicked, this, &MainWindow::onCutClicked);
    connect(copyButton, &QToolButton::clicked, this, [this] { sequenceTextEdit->copy(); });
    connect(pasteButton, &QToolButton::clicked, this, &MainWindow::onPasteClicked);
    // The undo button triggers undoAction, so the same Edit Text check applies to both.
    connect(undoButton, &QToolButton::clicked, this, [this] { undoAction->trigger(); });
    connect(boldButton, &QToolButton::clicked, this, &MainWindow::onBoldClicked);
    connect(italicButton, &QToolButton::clicked, this, &MainWindow::onItalicClicked);
    connect(underlineButton, &QToolButton::clicked, this, &MainWindow::onUnderlineClicked);
    connect(bulletsButton, &QToolButton::clicked, this, &MainWindow::onBulletsClicked);
    connect(alignLeftButton, &QToolButton::clicked, this, &MainWindow::onAlignLeftClicked);
    connect(centerButton, &QToolButton::clicked, this, &MainWindow::onCenterClicked);
    connect(alignRightButton, &QToolButton::clicked, this, &MainWindow::onAlignRightClicked);

    connect(cutAction, &QAction::triggered, this, &MainWindow::onCutClicked);
    connect(copyAction, &QAction::triggered, this, &MainWindow::onCopyClicked);
    connect(pasteAction, &QAction::triggered, this, &MainWindow::onPasteClicked);
    connect(fontAction, &QAction::triggered, this, &MainWindow::onFontClicked);
    // The Edit Text tab's undo is the text editor's own.
    connect(undoAction, &QAction::triggered, this, [this] {
        // The action is also shown on Edit Drawing, so it acts only on Edit Text.
        if (onEditText())
            sequenceTextEdit->undo();
    });
    connect(selectAllAction, &QAction::triggered, this, [this] {
        if (onEditText())
            sequenceTextEdit->selectAll();
    });
}

void MainWindow::updateText()
{
    // Nothing is written when no play is open, the play has no sequences, or the text is unedited.
    if (!playOpen_)
        return;
    ClientDataSet& sequences = Datasets().sequenceTable;
    if (sequences.IsEmpty())
        return;
    // A text that was not edited keeps its stored bytes.
    if (!sequenceTextEdit->document()->isModified())
        return;
    // The Overview shows the just-saved RTF, so both views match what is stored.
    const QString written = sequenceTextEdit->saveRtf();
    overviewText->loadRtf(written);
    // TextForStore turns the editor's RTF into the stored form; loadSequenceText undoes this with
    // TextForShow.
    const QString stored = TextForStore(written);
    // The sequence number is read from the current row, and that row is then located by it.
    State().selection.shownSequence = sequences.FieldByName("Sequence").AsInteger();
    if (!sequences.Locate("Sequence", {State().selection.shownSequence}))
        return;
    // Changed in place, so that the row keeps its focus text, its other fields and its place.
    sequences.Edit();
    sequences.FieldByName("Text").setAsString(stored);
    sequences.Post();
    // Cleared, so that a second call writes nothing until the text is edited again.
    sequenceTextEdit->document()->setModified(false);
}

void MainWindow::ResetFont()
{
    sequenceTextEdit->clear();
    overviewText->clear();
    // The default font comes from the parameters. A size of 0 or less keeps the font's own size.
    QFont font(ParamText("Fname1"));
    const int size = ReadParamNumber("Fsize");
    if (size > 0)
        font.setPointSize(size);
    font.setBold(ReadParamFilled("Fbold"));
    font.setItalic(ReadParamFilled("Fitalic"));
    font.setUnderline(ReadParamFilled("Funder"));
    font.setStrikeOut(ReadParamFilled("Fstrike"));
    QTextCharFormat format;
    format.setFont(font);
    // The colour comes from the Fcolor parameter through ToQColor.
    format.setForeground(ToQColor(ReadParamNumber("Fcolor")));
    for (RichTextEdit* editor : {sequenceTextEdit, overviewText}) {
        editor->document()->setDefaultFont(font);
        editor->setAlignment(Qt::AlignLeft);
        editor->setCurrentCharFormat(format);
        // Setting the default font is not counted as an edit.
        editor->document()->setModified(false);
    }
}

QTextCharFormat MainWindow::CurrText() const
{
    return sequenceTextEdit->currentCharFormat();
}

void MainWindow::SetStyleButtons()
{
    const QTextCharFormat format = CurrText();
    // Bold is down for any weight from Bold up, for example 700 or 900.
    setDown(boldButton, format.fontWeight() >= QFont::Bold);
    setDown(italicButton, format.fontItalic());
    setDown(underlineButton, format.fontUnderline());
    const QTextCursor cursor = sequenceTextEdit->textCursor();
    setDown(bulletsButton, cursor.currentList() != nullptr);
    const Qt::Alignment alignment = sequenceTextEdit->alignment();
    // Left is down whenever neither the centre nor the right bit is set. Justified text, or text
    // with no alignment set, therefore shows as left.
    setDown(alignLeftButton, !(alignment & (Qt::AlignHCenter | Qt::AlignRight)));
    setDown(centerButton, bool(alignment & Qt::AlignHCenter));
    setDown(alignRightButton, bool(alignment & Qt::AlignRight));
}

void MainWindow::onBoldClicked()
{
    State().selection.markModified();
    QTextCharFormat format;
    // By the time clicked is emitted, the button has already toggled, so its checked state is the
    // new choice.
    format.setFontWeight(boldButton->isChecked() ? QFont::Bold : QFont::Normal);
    sequenceTextEdit->mergeCurrentCharFormat(format);
}

void MainWindow::onItalicClicked()
{
    State().selection.markModified();
    QTextCharFormat format;
    format.setFontItalic(italicButton->isChecked());
    sequenceTextEdit->mergeCurrentCharFormat(format);
}

void MainWindow::onUnderlineClicked()
{
    State().selection.markModified();
    QTextCharFormat format;
    format.setFontUnderline(underlineButton->isChecked());
    sequenceTextEdit->mergeCurrentCharFormat(format);
}

namespace {

// Takes the paragraphs of the cursor out of their bullet list.
void removeBullets(QTextCursor cursor)
{
    // A cursor outside any list changes nothing.
    QTextList* list = cursor.currentList();
    if (!list)
        return;
    // The paragraph's indent is set to 0 after it leaves the list.
    list->remove(cursor.block());
    QTextBlockFormat block = cursor.blockFormat();
    block.setIndent(0);
    cursor.setBlockFormat(block);
}

} // namespace

void MainWindow::onBulletsClicked()
{
    State().selection.modified = true;
    // Bullets always go with left alignment, set before the list is made or removed.
    sequenceTextEdit->setAlignment(Qt::AlignLeft);
    setAlignmentButtons(Qt::AlignLeft);
    QTextCursor cursor = sequenceTextEdit->textCursor();
    if (bulletsButton->isChecked()) {
        // A new list is made only when the cursor is not already in one.
        if (!cursor.currentList())
            cursor.createList(QTextListFormat::ListDisc);
    } else {
        removeBullets(cursor);
    }
    // Marked edited, so that updateText stores the change.
    sequenceTextEdit->document()->setModified(true);
}

void MainWindow::onAlignLeftClicked()
{
    State().selection.modified = true;
    sequenceTextEdit->setAlignment(Qt::AlignLeft);
    setAlignmentButtons(Qt::AlignLeft);
}

void MainWindow::onCenterClicked()
{
    // Centre and right take the paragraph out of its bullet list first; left alignment keeps it.
    alignWithoutBullets(Qt::AlignHCenter);
}

void MainWindow::onAlignRightClicked()
{
    alignWithoutBullets(Qt::AlignRight);
}

void MainWindow::alignWithoutBullets(Qt::Alignment alignment)
{
    State().selection.modified = true;
    removeBullets(sequenceTextEdit->textCursor());
    setDown(bulletsButton, false);
    sequenceTextEdit->setAlignment(alignment);
    setAlignmentButtons(alignment);
}

void MainWindow::setAlignmentButtons(Qt::Alignment alignment)
{
    // One button is down only when the alignment equals that button's value exactly.
    setDown(alignLeftButton, alignment == Qt::AlignLeft);
    setDown(centerButton, alignment == Qt::AlignHCenter);
    setDown(alignRightButton, alignment == Qt::AlignRight);
}

void MainWindow::onCutClicked()
{
    sequenceTextEdit->cut();
}

void MainWindow::onPasteClicked()
{
    sequenceTextEdit->paste();
}

void MainWindow::onCopyClicked()
{
    // On the Overview the whole text is copied, and the selection is then cleared so the text does
    // not stay highlighted.
    if (onOverview()) {
        overviewText->selectAll();
        overviewText->copy();
        QTextCursor cursor = overviewText->textCursor();
        cursor.clearSelection();
        overviewText->setTextCursor(cursor);
    } else if (onEditText()) {
        sequenceTextEdit->copy();
    }
}

void MainWindow::onFontClicked()
{
    State().selection.markModified();
    bool chosen = false;
    // The dialog opens on the font at the cursor.
    const QFont font = QFontDialog::getFont(&chosen, CurrText().font(), this);
    // A cancelled dialog changes nothing.
    if (!chosen)
        return;
    QTextCharFormat format;
    format.setFont(font);
    sequenceTextEdit->mergeCurrentCharFormat(format);
}

void MainWindow::InsertCircledNumber(int digit)
{
    if (FindFontName(CircledNumberFont).isEmpty())
        return;
    // The family in use is kept, so that it can be restored after the symbol.
    const QString family = CurrText().fontFamilies().toStringList().value(0);
    const int code = digit == 0 ? WingdingsZeroCode : '0' + digit + WingdingsDigitOffset;
    QTextCursor cursor = sequenceTextEdit->textCursor();
    QTextCharFormat symbol;
    symbol.setFontFamilies({FindFontName(CircledNumberFont)});
    // Only the symbol is written in the circled-number font.
    cursor.insertText(QString(QChar(code)), symbol);
    QTextCharFormat back;
    back.setFontFamilies({family});
    // The cursor has no selection, so this sets the format for later typing: text typed after the
    // symbol goes back to the family it had before.
    cursor.setCharFormat(back);
    sequenceTextEdit->setTextCursor(cursor);
}

// Keys and clicks in the text editor: a released key or a click marks the play changed and
// updates the style buttons; Alt with a digit inserts a circled number.
bool MainWindow::textEditorEvent(QEvent* event)
{
    if (event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        State().selection.markModified();
        // Only Alt on its own counts, so Alt with Shift and a digit inserts nothing.
        if (key->modifiers() == Qt::AltModifier && key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9)
            InsertCircledNumber(key->key() - Qt::Key_0);
        SetStyleButtons();
    } else if (event->type() == QEvent::MouseButtonPress) {
        State().selection.markModified();
        // The caret moves only once the editor has handled the click.
        QMetaObject::invokeMethod(this, &MainWindow::SetStyleButtons, Qt::QueuedConnection);
    }
    // Returns false, so the editor still handles every event itself.
    return false;
}

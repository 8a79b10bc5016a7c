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

constexpr int WingdingsZeroCode = 115;
constexpr int WingdingsDigitOffset = 57;
const QString CircledNumberFont = QStringLiteral("wingdings 2");

// Pictures of the copy and paste buttons, for which fonts have no common sign.
QIcon sheetsIcon(bool clipboard)
{
    QPixmap picture(24, 24);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 1));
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

void setDown(QToolButton* button, bool down)
{
    const QSignalBlocker quiet(button);
    button->setChecked(down);
}

} // namespace

void MainWindow::buildTextToolBar(QWidget* parent)
{
    ToolBar1 = new QToolBar(parent);
    ToolBar1->setIconSize(QSize(24, 24));
    CutButton1 = addButton(ToolBar1, "Cut selected text", "\u2702", false);
    CopyButton1 = addButton(ToolBar1, "Copy selected text", QString(), false);
    CopyButton1->setIcon(sheetsIcon(false));
    PasteButton1 = addButton(ToolBar1, "Paste contents of clipboard", QString(), false);
    PasteButton1->setIcon(sheetsIcon(true));
    UndoButton1 = addButton(ToolBar1, "Undo", "\u21B6", false);
    ToolBar1->addSeparator();
    BoldButton1 = addButton(ToolBar1, "Bold", "B", true);
    ItalicButton1 = addButton(ToolBar1, "Italic", "I", true);
    UnderlineButton1 = addButton(ToolBar1, "Underline", "U", true);
    QFont font = BoldButton1->font();
    font.setBold(true);
    BoldButton1->setFont(font);
    font.setBold(false);
    font.setItalic(true);
    ItalicButton1->setFont(font);
    font.setItalic(false);
    font.setUnderline(true);
    UnderlineButton1->setFont(font);
    ToolBar1->addSeparator();
    BulletsButton1 = addButton(ToolBar1, "Bullets|Enter bullet mode", "\u2022", true);
    ToolBar1->addSeparator();
    LeftAlignButton1 = addButton(ToolBar1, "Align Left", "\u2261L", true);
    CenterButton1 = addButton(ToolBar1, "Center", "\u2261C", true);
    RightAlignButton1 = addButton(ToolBar1, "Align Right", "\u2261R", true);
}

void MainWindow::connectTextCommands()
{
    RichEdit1->setMaxLength(SequenceTextMaxLength);
    RichEdit2->setMaxLength(SequenceTextMaxLength);
    RichEdit2->installEventFilter(this);
    // The editor's pop-up offers the three clipboard commands only.
    RichEdit2->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* popup = new QMenu(RichEdit2);
    connect(popup->addAction("Cut"), &QAction::triggered, this, &MainWindow::Cut1Click);
    connect(popup->addAction("Copy"), &QAction::triggered, RichEdit2, &QTextEdit::copy);
    connect(popup->addAction("Paste"), &QAction::triggered, this, &MainWindow::Paste1Click);
    connect(RichEdit2, &QWidget::customContextMenuRequested, popup,
            [this, popup](const QPoint& at) { popup->popup(RichEdit2->mapToGlobal(at)); });
    RichEdit2->viewport()->installEventFilter(this);

    connect(CutButton1, &QToolButton::clicked, this, &MainWindow::Cut1Click);
    connect(CopyButton1, &QToolButton::clicked, this, [this] { RichEdit2->copy(); });
    connect(PasteButton1, &QToolButton::clicked, this, &MainWindow::Paste1Click);
    connect(UndoButton1, &QToolButton::clicked, this, [this] { Undo1->trigger(); });
    connect(BoldButton1, &QToolButton::clicked, this, &MainWindow::BoldButton1Click);
    connect(ItalicButton1, &QToolButton::clicked, this, &MainWindow::ItalicButton1Click);
    connect(UnderlineButton1, &QToolButton::clicked, this, &MainWindow::UnderlineButton1Click);
    connect(BulletsButton1, &QToolButton::clicked, this, &MainWindow::BulletsButton1Click);
    connect(LeftAlignButton1, &QToolButton::clicked, this, &MainWindow::LeftAlignButton1Click);
    connect(CenterButton1, &QToolButton::clicked, this, &MainWindow::CenterButton1Click);
    connect(RightAlignButton1, &QToolButton::clicked, this, &MainWindow::RightAlignButton1Click);

    connect(Cut1, &QAction::triggered, this, &MainWindow::Cut1Click);
    connect(Copy1, &QAction::triggered, this, &MainWindow::Copy1Click);
    connect(Paste1, &QAction::triggered, this, &MainWindow::Paste1Click);
    connect(Font1, &QAction::triggered, this, &MainWindow::Font1Click);
    // The Edit Text tab's undo is the text editor's own.
    connect(Undo1, &QAction::triggered, this, [this] {
        if (onEditText())
            RichEdit2->undo();
    });
    connect(SelectAll1, &QAction::triggered, this, [this] {
        if (onEditText())
            RichEdit2->selectAll();
    });
}

void MainWindow::Updatetext()
{
    if (!PlayOpen)
        return;
    ClientDataSet& sequences = Datasets().sequenceTable;
    if (sequences.IsEmpty())
        return;
    // A text that was not edited keeps its stored bytes.
    if (!RichEdit2->document()->isModified())
        return;
    const QString written = RichEdit2->saveRtf();
    RichEdit1->loadRtf(written);
    const QString stored = TextForStore(written);
    State().selection.shownSequence = sequences.FieldByName("Sequence").AsInteger();
    if (!sequences.Locate("Sequence", {State().selection.shownSequence}))
        return;
    // Changed in place, so that the row keeps its focus text, its other fields and its place.
    sequences.Edit();
    sequences.FieldByName("Text").setAsString(stored);
    sequences.Post();
    RichEdit2->document()->setModified(false);
}

void MainWindow::ResetFont()
{
    RichEdit2->clear();
    RichEdit1->clear();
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
    format.setForeground(ToQColor(ReadParamNumber("Fcolor")));
    for (RichTextEdit* editor : {RichEdit2, RichEdit1}) {
        editor->document()->setDefaultFont(font);
        editor->setAlignment(Qt::AlignLeft);
        editor->setCurrentCharFormat(format);
        editor->document()->setModified(false);
    }
}

QTextCharFormat MainWindow::CurrText() const
{
    return RichEdit2->currentCharFormat();
}

void MainWindow::SetStyleButtons()
{
    const QTextCharFormat format = CurrText();
    setDown(BoldButton1, format.fontWeight() >= QFont::Bold);
    setDown(ItalicButton1, format.fontItalic());
    setDown(UnderlineButton1, format.fontUnderline());
    const QTextCursor cursor = RichEdit2->textCursor();
    setDown(BulletsButton1, cursor.currentList() != nullptr);
    const Qt::Alignment alignment = RichEdit2->alignment();
    setDown(LeftAlignButton1, !(alignment & (Qt::AlignHCenter | Qt::AlignRight)));
    setDown(CenterButton1, bool(alignment & Qt::AlignHCenter));
    setDown(RightAlignButton1, bool(alignment & Qt::AlignRight));
}

void MainWindow::BoldButton1Click()
{
    State().selection.markModified();
    QTextCharFormat format;
    format.setFontWeight(BoldButton1->isChecked() ? QFont::Bold : QFont::Normal);
    RichEdit2->mergeCurrentCharFormat(format);
}

void MainWindow::ItalicButton1Click()
{
    State().selection.markModified();
    QTextCharFormat format;
    format.setFontItalic(ItalicButton1->isChecked());
    RichEdit2->mergeCurrentCharFormat(format);
}

void MainWindow::UnderlineButton1Click()
{
    State().selection.markModified();
    QTextCharFormat format;
    format.setFontUnderline(UnderlineButton1->isChecked());
    RichEdit2->mergeCurrentCharFormat(format);
}

namespace {

// Takes the paragraphs of the cursor out of their bullet list.
void removeBullets(QTextCursor cursor)
{
    QTextList* list = cursor.currentList();
    if (!list)
        return;
    list->remove(cursor.block());
    QTextBlockFormat block = cursor.blockFormat();
    block.setIndent(0);
    cursor.setBlockFormat(block);
}

} // namespace

void MainWindow::BulletsButton1Click()
{
    State().selection.markModified();
    RichEdit2->setAlignment(Qt::AlignLeft);
    setAlignmentButtons(Qt::AlignLeft);
    QTextCursor cursor = RichEdit2->textCursor();
    if (BulletsButton1->isChecked()) {
        if (!cursor.currentList())
            cursor.createList(QTextListFormat::ListDisc);
    } else {
        removeBullets(cursor);
    }
    RichEdit2->document()->setModified(true);
}

void MainWindow::LeftAlignButton1Click()
{
    State().selection.markModified();
    RichEdit2->setAlignment(Qt::AlignLeft);
    setAlignmentButtons(Qt::AlignLeft);
}

void MainWindow::CenterButton1Click()
{
    alignWithoutBullets(Qt::AlignHCenter);
}

void MainWindow::RightAlignButton1Click()
{
    alignWithoutBullets(Qt::AlignRight);
}

void MainWindow::alignWithoutBullets(Qt::Alignment alignment)
{
    State().selection.markModified();
    removeBullets(RichEdit2->textCursor());
    setDown(BulletsButton1, false);
    RichEdit2->setAlignment(alignment);
    setAlignmentButtons(alignment);
}

void MainWindow::setAlignmentButtons(Qt::Alignment alignment)
{
    setDown(LeftAlignButton1, alignment == Qt::AlignLeft);
    setDown(CenterButton1, alignment == Qt::AlignHCenter);
    setDown(RightAlignButton1, alignment == Qt::AlignRight);
}

void MainWindow::Cut1Click()
{
    RichEdit2->cut();
}

void MainWindow::Paste1Click()
{
    RichEdit2->paste();
}

void MainWindow::Copy1Click()
{
    if (onOverview()) {
        RichEdit1->selectAll();
        RichEdit1->copy();
        QTextCursor cursor = RichEdit1->textCursor();
        cursor.clearSelection();
        RichEdit1->setTextCursor(cursor);
    } else if (onEditText()) {
        RichEdit2->copy();
    }
}

void MainWindow::Font1Click()
{
    State().selection.markModified();
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, CurrText().font(), this);
    // A cancelled dialog changes nothing.
    if (!chosen)
        return;
    QTextCharFormat format;
    format.setFont(font);
    RichEdit2->mergeCurrentCharFormat(format);
}

void MainWindow::InsertCircledNumber(int digit)
{
    if (FindFontName(CircledNumberFont).isEmpty())
        return;
    const QString family = CurrText().fontFamilies().toStringList().value(0);
    const int code = digit == 0 ? WingdingsZeroCode : '0' + digit + WingdingsDigitOffset;
    QTextCursor cursor = RichEdit2->textCursor();
    QTextCharFormat symbol;
    symbol.setFontFamilies({FindFontName(CircledNumberFont)});
    cursor.insertText(QString(QChar(code)), symbol);
    QTextCharFormat back;
    back.setFontFamilies({family});
    cursor.setCharFormat(back);
    RichEdit2->setTextCursor(cursor);
}

// Keys and clicks in the text editor: a released key or a click marks the play changed and
// updates the style buttons; Alt with a digit inserts a circled number.
bool MainWindow::textEditorEvent(QEvent* event)
{
    if (event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        State().selection.markModified();
        if (key->modifiers() == Qt::AltModifier && key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9)
            InsertCircledNumber(key->key() - Qt::Key_0);
        SetStyleButtons();
    } else if (event->type() == QEvent::MouseButtonPress) {
        State().selection.markModified();
        // The caret moves only once the editor has handled the click.
        QMetaObject::invokeMethod(this, &MainWindow::SetStyleButtons, Qt::QueuedConnection);
    }
    return false;
}

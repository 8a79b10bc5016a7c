/*
 * Asks how to settle a clash between a play being loaded and one that already exists. Ask chooses
 * whether a new name may be typed and whether the "all" answers are offered, then shows the window
 * modally. During that call, conflict_ points at the caller's NameConflict. Each answer button
 * writes its fixed answer word and accepts. OK writes a new name, normalised by NewPlayNameOf,
 * into the key and leaves the answer empty.
 */
#include "editor/conflict_dialog.h"

#include "data/play_access.h"
#include "editor/help_topic.h"
#include "platform/message_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The same limit bounds the edit field and the length of the normalised name.
constexpr int PlayNameLength = 50;

// Only ASCII letters change case, by the distance of 32 between the cases; accented letters and
// other characters stay as typed.
QChar asciiUpper(QChar c)
{
    return c >= u'a' && c <= u'z' ? QChar(c.unicode() - 32) : c;
}

QChar asciiLower(QChar c)
{
    return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + 32) : c;
}

} // namespace

// For example, "  big PLAY.. " is trimmed to "big PLAY..", recased to "Big play.." and stripped to
// "Big play". Input that is blank or all dots gives an empty name.
QString NewPlayNameOf(const QString& typed)
{
    const QString trimmed = typed.trimmed();
    if (trimmed.isEmpty())
        return QString();
    QString name(asciiUpper(trimmed[0]));
    // Takes at most 49 characters after the first, so the name is at most 50 characters long.
    for (const QChar c : QStringView(trimmed).mid(1, PlayNameLength - 1))
        name.append(asciiLower(c));
    // Dots are stripped after truncation, so a name cut at 50 characters can end up shorter.
    while (name.endsWith(u'.'))
        name.chop(1);
    return name;
}

ConflictDialog::ConflictDialog(QWidget* parent) : Form(parent)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel("Message ", this), 0, 0, 1, 2);
    messageMemo = new QPlainTextEdit(this);
    messageMemo->setReadOnly(true);
    messageMemo->setFrameShape(QFrame::NoFrame);
    messageMemo->setFixedHeight(70);
    layout->addWidget(messageMemo, 1, 0, 1, 2);
    layout->addWidget(new QLabel("Existing Plays", this), 2, 0);
    existingPlayList = new QListWidget(this);
    layout->addWidget(existingPlayList, 3, 0, 4, 1);
    newNameLabel = new QLabel("New Play Name", this);
    layout->addWidget(newNameLabel, 2, 1);
    newNameEdit = new QLineEdit(this);
    newNameEdit->setMaxLength(PlayNameLength);
    layout->addWidget(newNameEdit, 3, 1);

    auto* buttons = new QHBoxLayout;
    // Each row holds the member to set, the caption and the answer word. A null answer marks a
    // button with its own handler.
    const struct { QPushButton** button; const char* caption; const char* answer; } table[] = {
        {&okButton, "OK", nullptr},          {&cancelButton, "Cancel", "CANCEL"},
        {&skipButton, "Skip", "SKIP"},         {&skipAllButton, "Skip all", "SKIPALL"},
        {&replaceButton, "Replace", "REPLACE"},   {&replaceAllButton, "Replace all", "REPLACEALL"},
        {&helpButton, "Help", nullptr}};
    for (const auto& entry : table) {
        *entry.button = new QPushButton(entry.caption, this);
        (*entry.button)->setAutoDefault(false);
        buttons->addWidget(*entry.button);
        if (entry.answer) {
            const QString text = entry.answer;
            // The answer word is captured by value, once for each button.
            connect(*entry.button, &QPushButton::clicked, this, [this, text] { answer(text); });
        }
    }
    setCancelButton(cancelButton);
    connect(okButton, &QPushButton::clicked, this, &ConflictDialog::onOkClicked);
    connect(helpButton, &QPushButton::clicked, this, &ConflictDialog::onHelpClicked);
    layout->addLayout(buttons, 7, 0, 1, 2);
}

void ConflictDialog::Ask(NameConflict& conflict, bool newNameAllowed, bool allAnswers)
{
    newNameAllowed_ = newNameAllowed;
    skipAllButton->setVisible(allAnswers);
    replaceAllButton->setVisible(allAnswers);
    FormShow(conflict);
    // conflict_ is cleared once ShowModal returns, so clicks write into the caller's NameConflict
    // only during Ask.
    ShowModal();
    conflict_ = nullptr;
}

void ConflictDialog::FormShow(NameConflict& conflict)
{
    conflict_ = &conflict;
    const PlayKey& key = conflict.key;
    // Cleared first, so an answer from an earlier conflict cannot carry over.
    conflict.answer.clear();
    // The edit starts with the clashing name, ready to be changed.
    newNameEdit->setText(key.Drillname);
    QString text = "The play: \"" + key.Drillname + "\" of type \"" + key.Playtype + "\" in category: \"" +
                   key.Category + "\" is already part of your marvolen.";
    okButton->setVisible(newNameAllowed_);
    newNameLabel->setVisible(newNameAllowed_);
    newNameEdit->setVisible(newNameAllowed_);
    if (newNameAllowed_) {
        text += "\nPlease enter a new name or Cancel the import of this play.";
        setWindowTitle("Please enter a new play name:");
    } else {
        text += "\nPlease skip loading or replace the current play or drill.";
        setWindowTitle("Skip replace play");
    }
    messageMemo->setPlainText(text);
    QStringList names;
    // The list shows the plays already stored under the same type and category.
    ListPlayNames(names, key.Playtype, key.Category);
    existingPlayList->clear();
    existingPlayList->addItems(names);
    // isVisibleTo is used because the window may not be on screen yet, when isVisible would be
    // false.
    if (newNameEdit->isVisibleTo(this))
        newNameEdit->setFocus();
}

void ConflictDialog::onOkClicked()
{
    const QString name = NewPlayNameOf(newNameEdit->text());
    if (name.isEmpty()) {
        MessageDlg("Please fill in a new Playname", MsgDlgType::Information, mbOK);
    } else if (conflict_) {
        // Only the name changes; the type and category of the key stay as they were.
        conflict_->key.Drillname = name;
    }
    answer(QString());
}

void ConflictDialog::onHelpClicked()
{
    ShowHelpTopic(newNameAllowed_ ? "newplayname" : "skipreplaceplaywindow");
}

void ConflictDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        onHelpClicked();
        return;
    }
    Form::keyPressEvent(event);
}

void ConflictDialog::answer(const QString& text)
{
    // Without a conflict, the window still closes.
    if (conflict_)
        conflict_->answer = text;
    accept();
}

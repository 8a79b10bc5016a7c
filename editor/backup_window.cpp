/*
 * Shows and runs the backup window in one of three modes, chosen before each showing: the whole
 * collection, the wanted play's category, or the start-up reminder. Each showing sets the title,
 * file filter, remembered folder and lines for that mode. OK asks for a file and remembers its
 * folder under a key for the mode. It then writes the collected plays with a callback that moves
 * the bar and lets pending events through, records the last play written as the loaded one and
 * closes. Cancel closes at once, and both buttons leave through accept.
 */
#include "editor/backup_window.h"

#include "data/exchange_writer.h"
#include "data/folders.h"
#include "data/program_state.h"
#include "data/play_file_names.h"
#include "data/settings_store.h"
#include "editor/help_topic.h"
#include "editor/save_target.h"
#include "platform/errors.h"
#include "platform/message_dlg.h"
#include "platform/dialog_controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Full and category backups keep separate remembered folders.
const QString FullFolderKey = QStringLiteral("Backinit");
const QString CategoryFolderKey = QStringLiteral("Cabkinit");
// The setting the check box writes; it controls whether the reminder is shown.
const QString ReminderKey = QStringLiteral("Backup");
// Pending window messages go through after this many plays.
constexpr int PlaysPerMessagePass = 15;

} // namespace

BackupWindow::BackupWindow(QWidget* parent) : Form(parent)
{
    // Only a title bar is shown, with no system buttons, so the window is left through its own
    // buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    // The lines shown differ between the collection, the category and the reminder; the window
    // always fits the ones it shows, whatever it showed the time before.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    firstLineLabel = new QLabel(this);
    secondLineLabel = new QLabel(this);
    progressBar = new QProgressBar(this);
    progressBar->setMinimumWidth(320);
    noReminderCheck = new QCheckBox("Don't show this message again, I will make my own backups", this);
    layout->addWidget(firstLineLabel);
    layout->addWidget(secondLineLabel);
    layout->addWidget(noReminderCheck);
    layout->addWidget(progressBar);
    // The buttons come back in caption order, so indices 0 to 2 are OK, Cancel and Help.
    const QList<QPushButton*> buttons = AddButtonRow(this, layout, {"OK", "Cancel", "&Help"});
    okButton = buttons[0];
    cancelButton = buttons[1];
    helpButton = buttons[2];
    connect(okButton, &QPushButton::clicked, this, &BackupWindow::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &BackupWindow::onCancelClicked);
    setCancelButton(cancelButton);
    connect(helpButton, &QPushButton::clicked, this, &BackupWindow::onHelpClicked);
    // Released over the box: the box has changed by then.
    connect(noReminderCheck, &QCheckBox::clicked, this, &BackupWindow::onNoReminderClicked);
}

void BackupWindow::SetCategoryOnly(bool categoryOnly)
{
    categoryOnly_ = categoryOnly;
    // Choosing either backup drops a reminder set earlier; SetCategoryOnly(false) gives a plain
    // full backup.
    reminder_ = false;
}

void BackupWindow::SetReminder(int startCount)
{
    categoryOnly_ = false;
    reminder_ = true;
    startCount_ = startCount;
}

void BackupWindow::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    // The mode's texts are applied on every showing, so setters called between showings take
    // effect.
    FormShow();
}

void BackupWindow::FormShow()
{
    // Category mode wins; reminder texts appear only with a full backup.
    const bool reminder = !categoryOnly_ && reminder_;
    if (categoryOnly_) {
        setWindowTitle("Category backup progress");
        filter_ = "Dadariru Marvolen Category Backup|*.bak";
        folder_ = RememberedFolder(CategoryFolderKey);
        firstLineLabel->setText("This will backup all the plays/drills in the");
        firstLineLabel->show();
        secondLineLabel->setText(State().selection.wanted.Category + " category of type " + State().selection.wanted.Playtype + ".");
    } else {
        setWindowTitle("Backup progress");
        filter_ = "Dadariru Marvolen Backup|*.bak";
        folder_ = RememberedFolder(FullFolderKey);
        // For example, a start count of 25 shows "You have used this program 25 times.". Outside
        // the reminder the line is empty and hidden.
        firstLineLabel->setText(reminder ? "You have used this program " + QString::number(startCount_) + " times." : "");
        firstLineLabel->setVisible(reminder);
        secondLineLabel->setText("Making regular backups is highly recommended.");
    }
    noReminderCheck->setVisible(reminder);
    noReminderCheck->setEnabled(reminder);
    progressBar->setValue(0);
    progressBar->show();
    setControlsEnabled(true);
    okButton->setFocus();
}

void BackupWindow::onOkClicked()
{
    QString proposed = "plays.bak";
    if (categoryOnly_) {
        proposed = State().selection.wanted.Playtype + "_" + State().selection.wanted.Category;
        // The proposed name is the type and category joined by an underscore, cleaned by
        // removeChars, and then given the extension.
        removeChars(proposed);
        proposed += ".bak";
    }
    // Disabled during the save dialog and the write, so events let through by the progress
    // callback cannot start a second backup.
    setControlsEnabled(false);
    const QString file = AskSaveFileName(this, {windowTitle(), folder_, proposed, filter_, "bak"});
    // An empty name means the save dialog was cancelled; the window stays open with its controls
    // enabled again.
    if (file.isEmpty()) {
        setControlsEnabled(true);
        return;
    }
    folder_ = FolderOfFile(file);
    RememberFolder(categoryOnly_ ? CategoryFolderKey : FullFolderKey, file);

    const QList<PlayKey> plays =
        categoryOnly_ ? CollectionPlays(State().selection.wanted.Playtype, State().selection.wanted.Category) : CollectionPlays();
    // The maximum is at least 1, so an empty collection gives the range 0 to 1 rather than 0 to 0,
    // which a QProgressBar shows as a busy indicator.
    progressBar->setRange(0, std::max<int>(plays.size(), 1));
    try {
        WriteBackupFile(file, plays, !categoryOnly_, [this](int written) {
            progressBar->setValue(written);
            // Pending events are handled after every 15th play, for example at 15, 30 and 45, so
            // the bar repaints during a long write.
            if (written % PlaysPerMessagePass == 0)
                QApplication::processEvents();
        });
    } catch (const ProgramError& error) {
        // After an error the code still records the last play and closes the window.
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
    }
    // The tables hold the last play written: the main window loads the play it shows again.
    if (!plays.isEmpty()) {
        State().selection.loaded = plays.last();
    }
    finish();
}

void BackupWindow::onCancelClicked()
{
    finish();
}

void BackupWindow::onHelpClicked()
{
    ShowHelpTopic(categoryOnly_ ? "Backupcategory" : "Backupdatabase");
}

void BackupWindow::onNoReminderClicked()
{
    // The setting is stored as the opposite of the check: a checked box stores false.
    WriteParam(ReminderKey, QString(), !noReminderCheck->isChecked(), 0);
}

void BackupWindow::keyPressEvent(QKeyEvent* event)
{
    // F1 opens the help topic for the current mode; other keys go to the base class.
    if (event->key() == Qt::Key_F1) {
        onHelpClicked();
        return;
    }
    Form::keyPressEvent(event);
}

void BackupWindow::setControlsEnabled(bool enabled)
{
    for (QWidget* control : {static_cast<QWidget*>(okButton), static_cast<QWidget*>(cancelButton),
                             static_cast<QWidget*>(helpButton), static_cast<QWidget*>(noReminderCheck)})
        control->setEnabled(enabled);
    // The loop enables the check box with the buttons; this line keeps it disabled whenever it is
    // hidden outside reminder mode. isVisibleTo gives the right answer even before the window is
    // on screen.
    noReminderCheck->setEnabled(enabled && noReminderCheck->isVisibleTo(this));
}

void BackupWindow::finish()
{
    // The bar is shown again and the check box's visibility is set again by the next FormShow.
    progressBar->hide();
    noReminderCheck->hide();
    setControlsEnabled(true);
    accept();
}

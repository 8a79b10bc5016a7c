#include "editor/backup_window.h"

#include "data/exchange_writer.h"
#include "data/folders.h"
#include "data/navigation_state.h"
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

bool BackupCategoryOnly = false;
bool BackupReminder = false;
int StartCounter = 0;

namespace {

const QString FullFolderKey = QStringLiteral("Backinit");
const QString CategoryFolderKey = QStringLiteral("Cabkinit");
const QString ReminderKey = QStringLiteral("Backup");
// Pending window messages go through after this many plays.
constexpr int PlaysPerMessagePass = 15;

} // namespace

BackupWindow::BackupWindow(QWidget* parent) : Form(parent)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    // The lines shown differ between the collection, the category and the reminder; the window
    // always fits the ones it shows, whatever it showed the time before.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    Label1 = new QLabel(this);
    Label2 = new QLabel(this);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setMinimumWidth(320);
    CheckBox1 = new QCheckBox("Don't show this message again, I will make my own backups", this);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(CheckBox1);
    layout->addWidget(ProgressBar1);
    const QList<QPushButton*> buttons = AddButtonRow(this, layout, {"OK", "Cancel", "&Help"});
    BitBtn1 = buttons[0];
    BitBtn2 = buttons[1];
    BitBtn3 = buttons[2];
    connect(BitBtn1, &QPushButton::clicked, this, &BackupWindow::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &BackupWindow::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &BackupWindow::BitBtn3Click);
    // Released over the box: the box has changed by then.
    connect(CheckBox1, &QCheckBox::clicked, this, &BackupWindow::CheckBox1MouseUp);
}

void BackupWindow::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    FormShow();
}

void BackupWindow::FormShow()
{
    const bool reminder = !BackupCategoryOnly && BackupReminder;
    if (BackupCategoryOnly) {
        setWindowTitle("Category backup progress");
        filter_ = "Dadariru Marvolen Category Backup|*.bak";
        folder_ = RememberedFolder(CategoryFolderKey);
        Label1->setText("This will backup all the plays/drills in the");
        Label1->show();
        Label2->setText(WantedCategory + " category of type " + WantedPlaytype + ".");
    } else {
        setWindowTitle("Backup progress");
        filter_ = "Dadariru Marvolen Backup|*.bak";
        folder_ = RememberedFolder(FullFolderKey);
        Label1->setText(reminder ? "You have used this program " + QString::number(StartCounter) + " times." : "");
        Label1->setVisible(reminder);
        Label2->setText("Making regular backups is highly recommended.");
    }
    CheckBox1->setVisible(reminder);
    CheckBox1->setEnabled(reminder);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    setControlsEnabled(true);
    BitBtn1->setFocus();
}

void BackupWindow::BitBtn1Click()
{
    QString proposed = "plays.bak";
    if (BackupCategoryOnly) {
        proposed = WantedPlaytype + "_" + WantedCategory;
        removeChars(proposed);
        proposed += ".bak";
    }
    setControlsEnabled(false);
    const QString file = AskSaveFileName(this, {windowTitle(), folder_, proposed, filter_, "bak"});
    if (file.isEmpty()) {
        setControlsEnabled(true);
        return;
    }
    folder_ = FolderOfFile(file);
    RememberFolder(BackupCategoryOnly ? CategoryFolderKey : FullFolderKey, file);

    const QList<PlayKey> plays =
        BackupCategoryOnly ? CollectionPlays(WantedPlaytype, WantedCategory) : CollectionPlays();
    ProgressBar1->setRange(0, std::max<int>(plays.size(), 1));
    try {
        WriteBackupFile(file, plays, !BackupCategoryOnly, [this](int written) {
            ProgressBar1->setValue(written);
            if (written % PlaysPerMessagePass == 0)
                QApplication::processEvents();
        });
    } catch (const ProgramError& error) {
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
    }
    // The tables hold the last play written: the main window loads the play it shows again.
    if (!plays.isEmpty()) {
        CurrentPlaytype = plays.last().Playtype;
        CurrentCategory = plays.last().Category;
        CurrentDrillname = plays.last().Drillname;
    }
    finish();
}

void BackupWindow::BitBtn2Click()
{
    finish();
}

void BackupWindow::BitBtn3Click()
{
    ShowHelpTopic(BackupCategoryOnly ? "Backupcategory" : "Backupdatabase");
}

void BackupWindow::CheckBox1MouseUp()
{
    WriteParam(ReminderKey, QString(), !CheckBox1->isChecked(), 0);
}

void BackupWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        BitBtn3Click();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        BitBtn2Click();
        return;
    }
    Form::keyPressEvent(event);
}

void BackupWindow::setControlsEnabled(bool enabled)
{
    for (QWidget* control : {static_cast<QWidget*>(BitBtn1), static_cast<QWidget*>(BitBtn2),
                             static_cast<QWidget*>(BitBtn3), static_cast<QWidget*>(CheckBox1)})
        control->setEnabled(enabled);
    CheckBox1->setEnabled(enabled && CheckBox1->isVisibleTo(this));
}

void BackupWindow::finish()
{
    ProgressBar1->hide();
    CheckBox1->hide();
    setControlsEnabled(true);
    accept();
}

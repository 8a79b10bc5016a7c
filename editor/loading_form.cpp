/*
 * Runs one import each time the window is shown and then closes it. showEvent clears the labels,
 * resets the bar and queues FormActivate. FormActivate imports the file set by setImportFile,
 * keeps the answer for Imported(), and starts the close timer, whose timeout accepts the dialog.
 * While reading, PlayImport reports back through the ImportHost overrides: the play being read,
 * the progress, name conflicts and read play lists. A read play list goes out through
 * playListRead, which a PlayListRoute ties to the Play List tab for as long as the route lives.
 */
#include "editor/loading_form.h"

#include "editor/conflict_dialog.h"
#include "editor/play_list_tab.h"
#include "platform/errors.h"
#include "platform/message_dlg.h"

#include <QApplication>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QMetaMethod>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Milliseconds between the end of the import and the window's accept.
constexpr int CloseDelayMs = 100;
}

LoadingForm::LoadingForm(QWidget* parent) : Form(parent)
{
    setWindowTitle("Loading plays");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    fileLabel = new QLabel(this);
    playTypeLabel = new QLabel(this);
    categoryLabel = new QLabel(this);
    playNameLabel = new QLabel(this);
    fields->addRow("File:", fileLabel);
    fields->addRow("Play type:", playTypeLabel);
    fields->addRow("Category:", categoryLabel);
    fields->addRow("Play name:", playNameLabel);
    layout->addLayout(fields);
    progressBar = new QProgressBar(this);
    progressBar->setMinimumWidth(300);
    layout->addWidget(progressBar);
    closeTimer = new QTimer(this);
    closeTimer->setInterval(CloseDelayMs);
    closeTimer->setSingleShot(true);
    connect(closeTimer, &QTimer::timeout, this, &LoadingForm::onCloseTimer);
}

// Each reader gets a fresh PlayImport with this form as its host. Only ProgramError is caught
// here; any other exception leaves the call.
bool LoadingForm::run(const std::function<bool(PlayImport&)>& reader)
{
    PlayImport import(*this);
    try {
        return reader(import);
    } catch (const ProgramError& error) {
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
        return false;
    }
}

bool LoadingForm::KDZFileTest(const QString& FileName)
{
    return run([&](PlayImport& import) { return import.KDZFileTest(FileName); });
}

bool LoadingForm::BAKFileTest(const QString& FileName)
{
    return run([&](PlayImport& import) { return import.BAKFileTest(FileName); });
}

bool LoadingForm::CLTFileTest(const QString& FileName)
{
    return run([&](PlayImport& import) { return import.CLTFileTest(FileName); });
}

// True only while at least one receiver is connected to playListRead, such as a living
// PlayListRoute.
bool LoadingForm::acceptsPlayList()
{
    return isSignalConnected(QMetaMethod::fromSignal(&LoadingForm::playListRead));
}

void LoadingForm::showPlayList(const QString& title, const QList<PlayKey>& rows)
{
    emit playListRead(title, rows);
}

PlayListRoute::PlayListRoute(LoadingForm& reader, PlayListTab& list)
    : connection_(QObject::connect(&reader, &LoadingForm::playListRead, &list, &PlayListTab::showList))
{
}

PlayListRoute::~PlayListRoute()
{
    QObject::disconnect(connection_);
}

void LoadingForm::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    for (QLabel* label : {playTypeLabel, categoryLabel, playNameLabel, fileLabel})
        label->clear();
    // A close timer still running from an earlier showing is stopped, so it cannot accept this new
    // showing. A range of 0 to 1 at value 0 shows an empty bar until SetProgressMax sets the real
    // maximum.
    closeTimer->stop();
    progressBar->setRange(0, 1);
    progressBar->setValue(0);
    armed_ = true;
    // The import starts once the window is on the screen, so that its progress shows.
    QTimer::singleShot(0, this, &LoadingForm::FormActivate);
}

void LoadingForm::FormActivate()
{
    // Every show queues a call, so this guard lets only the first call after a showing run the
    // import.
    if (!armed_)
        return;
    armed_ = false;
    fileLabel->setText(QFileInfo(importFile_).fileName());
    imported_ = KDZFileTest(importFile_);
    // Pending events such as repaints are handled before the close countdown starts.
    ProcessMessages();
    closeTimer->start();
}

void LoadingForm::onCloseTimer()
{
    closeTimer->stop();
    accept();
}

void LoadingForm::ShowPlay(const QString& Playtype, const QString& Category, const QString& Drillname)
{
    playTypeLabel->setText(Playtype);
    categoryLabel->setText(Category);
    playNameLabel->setText(Drillname);
}

void LoadingForm::SetProgressMax(int maximum)
{
    // A maximum of 0 would give QProgressBar the range 0 to 0, which it shows as a busy indicator.
    // So SetProgressMax(0) becomes the range 0 to 1.
    progressBar->setRange(0, std::max(maximum, 1));
}

void LoadingForm::SetProgress(int position)
{
    progressBar->setValue(position);
}

void LoadingForm::AskConflict(NameConflict& conflict, bool newNameAllowed, bool allAnswers)
{
    // With an asker set, the ConflictDialog is never created.
    if (asker_) {
        asker_(conflict, newNameAllowed, allAnswers);
        return;
    }
    // Made on the first conflict and kept for the imports that follow.
    if (!conflictDialog_)
        conflictDialog_ = new ConflictDialog(this);
    conflictDialog_->Ask(conflict, newNameAllowed, allAnswers);
}

void LoadingForm::ProcessMessages()
{
    QApplication::processEvents();
}

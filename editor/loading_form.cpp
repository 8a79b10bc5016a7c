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
constexpr int CloseDelayMs = 100;
}

LoadingForm::LoadingForm(QWidget* parent) : Form(parent)
{
    setWindowTitle("Loading plays");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    FileLabel = new QLabel(this);
    PlayTypeLabel = new QLabel(this);
    CategoryLabel = new QLabel(this);
    PlayNameLabel = new QLabel(this);
    fields->addRow("File:", FileLabel);
    fields->addRow("Play type:", PlayTypeLabel);
    fields->addRow("Category:", CategoryLabel);
    fields->addRow("Play name:", PlayNameLabel);
    layout->addLayout(fields);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setMinimumWidth(300);
    layout->addWidget(ProgressBar1);
    Timer1 = new QTimer(this);
    Timer1->setInterval(CloseDelayMs);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &LoadingForm::Timer1Timer);
}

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
    for (QLabel* label : {PlayTypeLabel, CategoryLabel, PlayNameLabel, FileLabel})
        label->clear();
    Timer1->stop();
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    armed_ = true;
    // The import starts once the window is on the screen, so that its progress shows.
    QTimer::singleShot(0, this, &LoadingForm::FormActivate);
}

void LoadingForm::FormActivate()
{
    if (!armed_)
        return;
    armed_ = false;
    FileLabel->setText(QFileInfo(ImportFileName).fileName());
    imported_ = KDZFileTest(ImportFileName);
    ProcessMessages();
    Timer1->start();
}

void LoadingForm::Timer1Timer()
{
    Timer1->stop();
    accept();
}

void LoadingForm::ShowPlay(const QString& Playtype, const QString& Category, const QString& Drillname)
{
    PlayTypeLabel->setText(Playtype);
    CategoryLabel->setText(Category);
    PlayNameLabel->setText(Drillname);
}

void LoadingForm::SetProgressMax(int maximum)
{
    ProgressBar1->setRange(0, std::max(maximum, 1));
}

void LoadingForm::SetProgress(int position)
{
    ProgressBar1->setValue(position);
}

void LoadingForm::AskConflict(bool newNameAllowed, bool allAnswers)
{
    if (asker_) {
        asker_(newNameAllowed, allAnswers);
        return;
    }
    if (!theConflictDialog)
        theConflictDialog = new ConflictDialog(this);
    theConflictDialog->Ask(newNameAllowed, allAnswers);
}

void LoadingForm::ProcessMessages()
{
    QApplication::processEvents();
}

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

TLoadingForm* LoadingForm = nullptr;

namespace {
constexpr int CloseDelayMs = 100;
}

TLoadingForm::TLoadingForm(QWidget* parent) : TForm(parent)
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
    connect(Timer1, &QTimer::timeout, this, &TLoadingForm::Timer1Timer);
}

bool TLoadingForm::run(const std::function<bool(PlayImport&)>& reader)
{
    PlayImport import(*this);
    try {
        return reader(import);
    } catch (const ProgramError& error) {
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
        return false;
    }
}

bool TLoadingForm::KDZFileTest(const QString& FileName)
{
    return run([&](PlayImport& import) { return import.KDZFileTest(FileName); });
}

bool TLoadingForm::BAKFileTest(const QString& FileName)
{
    return run([&](PlayImport& import) { return import.BAKFileTest(FileName); });
}

bool TLoadingForm::CLTFileTest(const QString& FileName)
{
    return run([&](PlayImport& import) { return import.CLTFileTest(FileName); });
}

bool TLoadingForm::acceptsPlayList()
{
    return isSignalConnected(QMetaMethod::fromSignal(&TLoadingForm::playListRead));
}

void TLoadingForm::showPlayList(const QString& title, const QList<PlayKey>& rows)
{
    emit playListRead(title, rows);
}

PlayListRoute::PlayListRoute(TLoadingForm& reader, TPlayListTab& list)
    : connection_(QObject::connect(&reader, &TLoadingForm::playListRead, &list, &TPlayListTab::showList))
{
}

PlayListRoute::~PlayListRoute()
{
    QObject::disconnect(connection_);
}

void TLoadingForm::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    for (QLabel* label : {PlayTypeLabel, CategoryLabel, PlayNameLabel, FileLabel})
        label->clear();
    Timer1->stop();
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    armed_ = true;
    // The import starts once the window is on the screen, so that its progress shows.
    QTimer::singleShot(0, this, &TLoadingForm::FormActivate);
}

void TLoadingForm::FormActivate()
{
    if (!armed_)
        return;
    armed_ = false;
    FileLabel->setText(QFileInfo(ImportFileName).fileName());
    imported_ = KDZFileTest(ImportFileName);
    ProcessMessages();
    Timer1->start();
}

void TLoadingForm::Timer1Timer()
{
    Timer1->stop();
    accept();
}

void TLoadingForm::ShowPlay(const QString& Playtype, const QString& Category, const QString& Drillname)
{
    PlayTypeLabel->setText(Playtype);
    CategoryLabel->setText(Category);
    PlayNameLabel->setText(Drillname);
}

void TLoadingForm::SetProgressMax(int maximum)
{
    ProgressBar1->setRange(0, std::max(maximum, 1));
}

void TLoadingForm::SetProgress(int position)
{
    ProgressBar1->setValue(position);
}

void TLoadingForm::AskConflict(bool newNameAllowed, bool allAnswers)
{
    if (asker_) {
        asker_(newNameAllowed, allAnswers);
        return;
    }
    if (!Form7)
        Form7 = new TForm7(this);
    Form7->Ask(newNameAllowed, allAnswers);
}

void TLoadingForm::ProcessMessages()
{
    QApplication::processEvents();
}

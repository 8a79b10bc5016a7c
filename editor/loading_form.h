#pragma once
// The "Loading plays" window: imports ImportFileName when it is shown (a play file, a backup or
// a play list), shows the play being read and the progress, and closes itself once done.
#include "data/play_import.h"
#include "platform/form.h"

#include <functional>

class QLabel;
class QProgressBar;
class QTimer;
class PlayListTab;

class LoadingForm : public Form, public ImportHost {
    Q_OBJECT
public:
    explicit LoadingForm(QWidget* parent = nullptr);

    // The readers of the import; an error that ends the import is shown and gives false.
    bool KDZFileTest(const QString& FileName);
    bool BAKFileTest(const QString& FileName);
    bool CLTFileTest(const QString& FileName);

    QLabel* FileLabel = nullptr;
    QLabel* PlayTypeLabel = nullptr;
    QLabel* CategoryLabel = nullptr;
    QLabel* PlayNameLabel = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QTimer* Timer1 = nullptr;

    // The answer of the last import run by showing the window.
    bool Imported() const { return imported_; }

    // Test seam: answers the name-conflict dialog in place of ConflictDialog.
    using ConflictAsker = std::function<void(bool newNameAllowed, bool allAnswers)>;
    void SetConflictAsker(ConflictAsker asker) { asker_ = std::move(asker); }

    // ImportHost
    void ShowPlay(const QString& Playtype, const QString& Category, const QString& Drillname) override;
    void SetProgressMax(int maximum) override;
    void SetProgress(int position) override;
    void AskConflict(bool newNameAllowed, bool allAnswers) override;
    void ProcessMessages() override;
    // A play list is read only while someone listens to playListRead.
    bool acceptsPlayList() override;
    void showPlayList(const QString& title, const QList<PlayKey>& rows) override;

signals:
    // A play list was read: its title and its rows, the last one to be selected.
    void playListRead(const QString& title, const QList<PlayKey>& rows);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormActivate();
    void Timer1Timer();
    bool run(const std::function<bool(PlayImport&)>& reader);

    bool armed_ = false;
    bool imported_ = false;
    ConflictAsker asker_;
};

// While it lives, the play lists the loading window reads go to the Play List tab.
class PlayListRoute {
public:
    PlayListRoute(LoadingForm& reader, PlayListTab& list);
    ~PlayListRoute();
    PlayListRoute(const PlayListRoute&) = delete;
    PlayListRoute& operator=(const PlayListRoute&) = delete;

private:
    QMetaObject::Connection connection_;
};

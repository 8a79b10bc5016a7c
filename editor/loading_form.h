#pragma once
// The "Loading plays" window: imports its file when it is shown (a play file, a backup or a
// play list), shows the play being read and the progress, and closes itself once done.
#include "data/play_import.h"
#include "platform/form.h"

#include <functional>

class ConflictDialog;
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

    QLabel* fileLabel = nullptr;
    QLabel* playTypeLabel = nullptr;
    QLabel* categoryLabel = nullptr;
    QLabel* playNameLabel = nullptr;
    QProgressBar* progressBar = nullptr;
    QTimer* closeTimer = nullptr;

    // The file the window imports the next time it is shown.
    void setImportFile(const QString& file) { importFile_ = file; }
    // The answer of the last import run by showing the window.
    bool Imported() const { return imported_; }

    // Test seam: answers the name-conflict dialog in place of ConflictDialog.
    using ConflictAsker = std::function<void(NameConflict& conflict, bool newNameAllowed, bool allAnswers)>;
    void SetConflictAsker(ConflictAsker asker) { asker_ = std::move(asker); }

    // ImportHost
    void ShowPlay(const QString& Playtype, const QString& Category, const QString& Drillname) override;
    void SetProgressMax(int maximum) override;
    void SetProgress(int position) override;
    void AskConflict(NameConflict& conflict, bool newNameAllowed, bool allAnswers) override;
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
    void onCloseTimer();
    bool run(const std::function<bool(PlayImport&)>& reader);

    QString importFile_;
    bool armed_ = false;
    bool imported_ = false;
    ConflictAsker asker_;
    ConflictDialog* conflictDialog_ = nullptr;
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

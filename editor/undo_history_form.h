#pragma once
// The "Undo - redo history" window: the steps of the shown sequence, newest first; the steps
// chosen are undone from the newest down, or redone from the oldest up.
#include "data/play_key.h"
#include "platform/dialog_form.h"

#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

class UndoHistoryForm : public DialogForm {
    Q_OBJECT
public:
    explicit UndoHistoryForm(QWidget* parent = nullptr);

    // The sequence whose steps the next showing lists, of the play given with setPlay.
    void SetSequence(int sequence) { sequence_ = sequence; }

    QLabel* numberHeading = nullptr; // "Number"
    QLabel* timeHeading = nullptr; // "Time"
    QLabel* actionHeading = nullptr; // "Action"
    QLabel* commandHeading = nullptr; // "Command"
    QListWidget* stepList = nullptr;
    QPushButton* undoRedoButton = nullptr; // "Undo" / "Redo"
    QPushButton* cancelButton = nullptr; // "Cancel"
    QPushButton* helpButton = nullptr; // "&Help"

    // The play whose steps the window shows.
    void setPlay(const PlayKey& play) { play_ = play; }
    void FormShow() override;
    QString HelpTopic() const override { return "historylist"; }
    void onStepClicked(int i);
    void onUndoRedoClicked();

private:
    void selectLines(const QList<int>& lines);
    PlayKey play_;
    QStringList lines_;
    int sequence_ = 0;
};

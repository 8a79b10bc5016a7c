#pragma once
// The "Undo - redo history" window: the steps of the shown sequence, newest first; the steps
// chosen are undone from the newest down, or redone from the oldest up.
#include "platform/dialog_form.h"

#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

// The sequence whose steps the window shows.
extern int DialogSequence;

class UndoHistoryForm : public DialogForm {
    Q_OBJECT
public:
    explicit UndoHistoryForm(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr; // "Number"
    QLabel* Label4 = nullptr; // "Time"
    QLabel* Label2 = nullptr; // "Action"
    QLabel* Label3 = nullptr; // "Command"
    QListWidget* ListBox1 = nullptr;
    QPushButton* BitBtn1 = nullptr; // "Undo" / "Redo"
    QPushButton* BitBtn2 = nullptr; // "Cancel"
    QPushButton* BitBtn3 = nullptr; // "&Help"

    void FormShow() override;
    QString HelpTopic() const override { return "historylist"; }
    void ListBox1Click(int i);
    void BitBtn1Click();

private:
    void selectLines(const QList<int>& lines);
    QStringList lines_;
};

#pragma once
// The import's name-conflict dialog: an imported play has the key of a play of the collection;
// the user gives it a new name, skips it, replaces the existing play or cancels the import.
// The key comes in through the NameConflict it is handed; the answer goes back into it and, for a
// new name, into its key's Drillname.
#include "data/name_conflict.h"
#include "platform/form.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// The new name as the dialog takes it from its edit: trimmed, the first letter upper case and
// the others lower case (only A to Z change), at most 50 characters, without trailing dots.
// Empty when nothing is left.
QString NewPlayNameOf(const QString& typed);

class ConflictDialog : public Form {
    Q_OBJECT
public:
    explicit ConflictDialog(QWidget* parent = nullptr);

    // Shows the dialog modally for the conflicting key; newNameAllowed shows "OK" and the name
    // edit, allAnswers "Skip all" and "Replace all".
    void Ask(NameConflict& conflict, bool newNameAllowed, bool allAnswers);
    // Fills the dialog for the conflicting key and takes the conflict for its answer (run when it
    // is shown).
    void FormShow(NameConflict& conflict);

    QPlainTextEdit* messageMemo = nullptr;
    QListWidget* existingPlayList = nullptr;
    QLabel* newNameLabel = nullptr;
    QLineEdit* newNameEdit = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* skipButton = nullptr;
    QPushButton* skipAllButton = nullptr;
    QPushButton* replaceButton = nullptr;
    QPushButton* replaceAllButton = nullptr;
    QPushButton* helpButton = nullptr;

    void onOkClicked();
    void onHelpClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void answer(const QString& text);
    bool newNameAllowed_ = true;
    NameConflict* conflict_ = nullptr;
};

// The dialog made at start-up; the loading window asks through one of its own.

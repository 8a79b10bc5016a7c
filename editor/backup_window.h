#pragma once
// The backup window: writes the whole collection, or the plays of the category shown, to a
// backup file chosen by the user, with progress; opened from the Backup menu and, as a
// reminder, at start-up.
#include "platform/form.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

// Set by the main window before it shows the window: the backup covers the category of
// WantedPlaytype and WantedCategory only; the window was opened by the start-up reminder.
extern bool BackupCategoryOnly;
extern bool BackupReminder;
// The number of earlier starts, set by the start-up; the reminder names it.
extern int StartCounter;

class BackupWindow : public Form {
    Q_OBJECT
public:
    explicit BackupWindow(QWidget* parent = nullptr);

    void FormShow();
    void onOkClicked(); // OK: asks for the file and writes the backup
    void onCancelClicked(); // Cancel
    void onHelpClicked(); // Help
    void onNoReminderClicked();

    QLabel* firstLineLabel = nullptr;
    QLabel* secondLineLabel = nullptr;
    QProgressBar* progressBar = nullptr;
    QCheckBox* noReminderCheck = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setControlsEnabled(bool enabled);
    void finish();
    QString filter_;
    QString folder_;
};

// The window made at start-up.
extern BackupWindow* theBackupWindow;

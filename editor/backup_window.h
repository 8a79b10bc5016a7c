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
    void BitBtn1Click(); // OK: asks for the file and writes the backup
    void BitBtn2Click(); // Cancel
    void BitBtn3Click(); // Help
    void CheckBox1MouseUp();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setControlsEnabled(bool enabled);
    void finish();
    QString filter_;
    QString folder_;
};

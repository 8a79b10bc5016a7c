#pragma once
// The backup window: writes the whole collection, or the plays of the category shown, to a
// backup file chosen by the user, with progress; opened from the Backup menu and, as a
// reminder, at start-up.
#include "platform/form.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

class BackupWindow : public Form {
    Q_OBJECT
public:
    explicit BackupWindow(QWidget* parent = nullptr);

    // The next showing backs up the whole collection, or only the category of the wanted play.
    void SetCategoryOnly(bool categoryOnly);
    // The next showing is the start-up's reminder to back up the whole collection; it names
    // the number of earlier starts.
    void SetReminder(int startCount);

    void FormShow();
    void onOkClicked(); // asks for the file and writes the backup
    void onCancelClicked();
    void onHelpClicked();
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
    bool categoryOnly_ = false;
    bool reminder_ = false;
    int startCount_ = 0;
};

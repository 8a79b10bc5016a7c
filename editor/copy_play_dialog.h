#pragma once
// The window that gives the loaded play a new type, category and name: renaming it, copying it
// or making a new play from it as a template (CopyPlayMode). OK with a changed key hands the
// target back through the wanted and current names and SelectWantedPlay; the caller refills its
// boxes. A failed store leaves the source play and its file as they were.
#include "platform/dialog_form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

// "Rename", "Copy" or "Template": what the copy window does next time it is shown.
extern QString CopyPlayMode;

// Stores the loaded play as a new play under the target key, its drawings renumbered 1, 2, ...
// in sequence order and its parts unselected, with the source's descriptive fields. The source's
// file is not touched. When the store fails, the loaded play is put back as it was and no play
// row of the target is left; the error is raised again. StepDone runs after each sequence.
void CopyLoadedPlay(const QString& SourceType, const QString& SourceCategory, const QString& SourceName,
                    const QString& TargetType, const QString& TargetCategory, const QString& TargetName,
                    const std::function<void()>& StepDone = {});
// Stores the loaded play under the target key, its old file kept as the previous version. When
// the store fails, the source's file and play row stay and no row of the target is left.
void RenameLoadedPlay(const QString& SourceType, const QString& SourceCategory, const QString& SourceName,
                      const QString& TargetType, const QString& TargetCategory, const QString& TargetName);

class MainWindow;

class CopyPlayDialog : public DialogForm {
    Q_OBJECT
public:
    // Copies, renames or instantiates the play shown in the owner's boxes; a rename is followed
    // by the owner's play list.
    explicit CopyPlayDialog(MainWindow* owner);

    QLabel* FromType = nullptr;
    QLabel* FromCategory = nullptr;
    QLabel* FromName = nullptr;
    QComboBox* ComboBox2 = nullptr; // type
    QComboBox* ComboBox1 = nullptr; // category
    QLineEdit* Edit1 = nullptr;     // name
    QListWidget* ListBox1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* HelpButton = nullptr;

    void FormShow() override;
    QString HelpTopic() const override;
    void OkClick();
    // Refills the plays list with the plays of the type and category.
    void Updatelist(const QString& Playtype, const QString& Category);
    void ComboBox2Change();

private:
    MainWindow* owner_;
    QString sourceType_, sourceCategory_, sourceName_;
};

#pragma once
// The window that gives the loaded play a new type, category and name: renaming it, copying it
// or making a new play from it as a template (the window's mode). OK with a changed key hands the
// target back through the wanted and current names and State().selection.selectWanted; the caller refills its
// boxes. A failed store leaves the source play and its file as they were.
#include "platform/dialog_form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

// What the copy window does with the loaded play.
enum class CopyPlayMode { Rename, Copy, Template };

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

    QLabel* fromTypeLabel = nullptr;
    QLabel* fromCategoryLabel = nullptr;
    QLabel* fromNameLabel = nullptr;
    QComboBox* typeBox = nullptr; // type
    QComboBox* categoryBox = nullptr; // category
    QLineEdit* nameEdit = nullptr;     // name
    QListWidget* playList = nullptr;
    QProgressBar* progressBar = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;

    // What the next showing does.
    void SetMode(CopyPlayMode mode) { mode_ = mode; }
    void FormShow() override;
    QString HelpTopic() const override;
    void OkClick();
    // Refills the plays list with the plays of the type and category.
    void updateList(const QString& Playtype, const QString& Category);
    void onTypeChanged();

private:
    MainWindow* owner_;
    CopyPlayMode mode_ = CopyPlayMode::Template;
    QString sourceType_, sourceCategory_, sourceName_;
};

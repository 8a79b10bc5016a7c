#pragma once
// The "Add play" window: play type, category, name and field layout of a new play. OK prepares
// the loaded-play tables with one sequence whose drawing holds only the field and hands the key
// back as the wanted play of the program's play selection; the caller
// stores the play and selects it. On an empty collection "Abort" takes the place of "Cancel".
#include "platform/dialog_form.h"

#include <QStringList>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class ClientDataSet;
class PictureWidget;

// The play types the name windows offer.
extern const QStringList PlayTypeItems;

// Empties the loaded-play tables and puts the new play's only sequence into them: sequence 1
// with its drawing and, as part 1, the field of this court type and part type, carrying the
// active court pack's identifier.
void PrepareNewPlay(int CourtType, const QString& PartType);

class NewPlayDialog : public DialogForm {
    Q_OBJECT
public:
    // Layouts: the main window's list of field layouts, browsed by the navigator.
    explicit NewPlayDialog(ClientDataSet* Layouts, QWidget* parent = nullptr);

    QComboBox* typeBox = nullptr; // type
    QComboBox* categoryBox = nullptr; // category
    QLineEdit* nameEdit = nullptr;     // name
    QListWidget* playList = nullptr;
    PictureWidget* previewImage = nullptr;
    QWidget* layoutNavigator = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* abortButton = nullptr;
    QPushButton* helpButton = nullptr;

    void FormShow() override;
    QString HelpTopic() const override { return "addplay"; }
    void OkClick();
    void AbortClick();
    void onTypeChanged();
    void onCategoryChanged();
    void onCategoryLeft();
    // Moves the field-layout list (0 first, 1 prior, 2 next, 3 last) and redraws the preview.
    void MoveLayout(int how);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void drawPreview();
    void fillCategories();
    void fillPlays();

    ClientDataSet* layouts_;
};

#pragma once
// "Add formation to play": a stored formation chosen by category and name, previewed, and on OK
// added to the shown drawing of the play being edited as one undo step. While the window is
// open the loaded-play tables hold the previewed formation; every way out reloads the play.
#include "platform/dialog_form.h"

class QComboBox;
class QListWidget;
class QPushButton;
class TImageExtra;

class TAddFormationForm : public TDialogForm {
    Q_OBJECT
public:
    explicit TAddFormationForm(QWidget* parent = nullptr);

    QComboBox* ComboBox1 = nullptr; // category
    QListWidget* ListBox1 = nullptr;
    TImageExtra* Image1 = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* HelpButton = nullptr;

    // The play being edited and the sequence the formation goes into.
    void SetPlay(const QString& Playtype, const QString& Category, const QString& Drillname, int Sequence);
    void FormShow() override;
    QString HelpTopic() const override { return "addformation"; }
    // Loads and previews the chosen formation.
    void showformation();
    void ComboBox1Change();
    void OkClick();
    void CancelClick();

protected:
    void reject() override;

private:
    QString playtype_, category_, drillname_;
    int sequence_ = 1;
    bool loaded_ = false; // the tables hold a formation, not the play
};

extern TAddFormationForm* AddFormationForm;

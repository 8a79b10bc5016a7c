#pragma once
// "Add formation to play": a stored formation chosen by category and name, previewed, and on OK
// added to the shown drawing of the play being edited as one undo step. While the window is
// open the loaded-play tables hold the previewed formation; every way out reloads the play.
#include "editor/formation_form.h"

class AddFormationDialog : public FormationForm {
    Q_OBJECT
public:
    explicit AddFormationDialog(QWidget* parent = nullptr);

    void FormShow() override;
    QString HelpTopic() const override { return "addformation"; }
    // Loads and previews the chosen formation.
    void showFormation();
    void onCategoryChosen();
    void OkClick() override;
    void CancelClick();

protected:
    void reject() override;

private:
    bool loaded_ = false; // the tables hold a formation, not the play
};

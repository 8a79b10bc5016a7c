#pragma once
// "Save as formation": the selected players, equipment and balls of the shown drawing with its
// field stored as a new formation. OK hands back the play that was edited as the wanted
// play of the program's play selection, for the caller to reload.
#include "editor/formation_form.h"

class QLineEdit;

class SaveFormationDialog : public FormationForm {
    Q_OBJECT
public:
    explicit SaveFormationDialog(QWidget* parent = nullptr);

    QLineEdit* nameEdit = nullptr; // name

    void FormShow() override;
    QString HelpTopic() const override { return "saveformation"; }
    void drawSelection();
    void OkClick() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillFormations();
};

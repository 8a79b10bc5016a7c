#pragma once
// "Save as formation": the selected players, equipment and balls of the shown drawing with its
// field stored as a new formation. OK hands back the play that was edited (WantedPlaytype,
// WantedCategory, WantedDrillname, SelectWantedPlay) for the caller to reload.
#include "platform/dialog_form.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class TImageExtra;

class TSaveFormationForm : public TDialogForm {
    Q_OBJECT
public:
    explicit TSaveFormationForm(QWidget* parent = nullptr);

    QComboBox* ComboBox1 = nullptr; // category
    QLineEdit* Edit1 = nullptr;     // name
    QListWidget* ListBox1 = nullptr;
    TImageExtra* Image1 = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* HelpButton = nullptr;

    // The play being edited, whose shown sequence's selection becomes the formation.
    void SetPlay(const QString& Playtype, const QString& Category, const QString& Drillname, int Sequence);
    void FormShow() override;
    QString HelpTopic() const override { return "saveformation"; }
    void Drawselection();
    void OkClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillFormations();

    QString playtype_, category_, drillname_;
    int sequence_ = 1;
};

extern TSaveFormationForm* SaveFormationForm;

#pragma once
// The "Activate plugin" window: lists the installed court packs, shows a pack's description
// and a field drawn with it, and stores the chosen pack and whether it is active in the
// settings row "Plugin".
//
// The main window's "&Plugin..." command hands its field-layout list with SetFieldList() and
// calls ShowModal(). While the window is open the row names the pack shown, active, so that
// every field preview uses it; OK writes the chosen pack with the "Yes" choice, Cancel (and
// Escape) writes the row back as it was read.
#include "editor/court_pack_list.h"
#include "platform/canvas.h"
#include "platform/dialog_form.h"

class PreviewBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class ClientDataSet;

class CourtPackWindow : public DialogForm {
    Q_OBJECT
public:
    explicit CourtPackWindow(QWidget* parent = nullptr);

    QComboBox* packBox = nullptr;     // "Select Plugin"
    QPlainTextEdit* descriptionMemo = nullptr; // "Description"
    PreviewBox* previewImage = nullptr;       // "Court preview"
    QRadioButton* yesButton = nullptr; // "Yes"
    QRadioButton* noButton = nullptr; // "No"
    QPushButton* okButton = nullptr;     // "OK"
    QPushButton* cancelButton = nullptr;     // "Cancel"
    QPushButton* helpButton = nullptr;     // "&Help"

    // The main window's list of field layouts, which the navigator moves (none: no preview).
    void SetFieldList(ClientDataSet* Fields);
    const Canvas& Preview() const { return preview_; }

    void FormShow() override;
    QString HelpTopic() const override { return "plugin"; }
    // Makes the entry the active pack and shows its description and preview.
    void onPackChosen();
    void onOkClicked();
    void reject() override;

private:
    void drawPreview();
    void moveFieldList(int how);

    QList<InstalledCourtPack> packs_;
    ClientDataSet* fields_ = nullptr;
    Canvas preview_;
    QString savedPrefix_;
    bool savedActive_ = false;
    int savedNumber_ = 0;
    QString chosenPrefix_;
    int chosenNumber_ = 0;
};

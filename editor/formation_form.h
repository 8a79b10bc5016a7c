#pragma once
// What the two formation windows share: the play being edited, the category box, the list of
// formations, the preview of the field and the OK, Cancel and Help buttons.
#include "platform/dialog_form.h"

class QComboBox;
class QListWidget;
class QPushButton;
class PictureWidget;

class FormationForm : public DialogForm {
    Q_OBJECT
public:
    QComboBox* categoryBox = nullptr; // category
    QListWidget* formationList = nullptr;
    PictureWidget* previewImage = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;

    // The play being edited and the sequence the window works on.
    void SetPlay(const QString& Playtype, const QString& Category, const QString& Drillname, int Sequence);
    virtual void OkClick() = 0;

protected:
    // The window with its category box, its preview (captioned PreviewCaption, PreviewWidth
    // pixels wide) and its foot buttons; the list comes from MakeFormationList.
    FormationForm(QWidget* parent, const QString& Title, const QString& PreviewCaption, int PreviewWidth);
    // The list of formations below its caption at Top, Height pixels high.
    void MakeFormationList(const QString& Caption, int Top, int Height);

    // Scale of the field preview.
    static constexpr double PreviewScale = 0.585;

    QString playtype_, category_, drillname_;
    int sequence_ = 1;
};

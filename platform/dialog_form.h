#pragma once
// A modal editing dialog: it sets its controls from its data each time it is shown and opens
// its help topic on F1.
#include "platform/form.h"

class DialogForm : public Form {
    Q_OBJECT
public:
    explicit DialogForm(QWidget* parent = nullptr);

    // Sets the controls from the data; runs each time the window is shown.
    virtual void FormShow() = 0;
    // The help topic of the window as it stands.
    virtual QString HelpTopic() const = 0;
    // Opens the help topic ("&Help" and F1).
    void ShowHelp() const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

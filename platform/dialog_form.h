#pragma once
// A modal editing dialog: it sets its controls from its data each time it is shown, opens its
// help topic on F1 and, unless told otherwise, cancels on Escape.
#include "platform/form.h"

class DialogForm : public Form {
    Q_OBJECT
public:
    explicit DialogForm(QWidget* parent = nullptr, bool escapeCancels = true);

    // Sets the controls from the data; runs each time the window is shown.
    virtual void FormShow() = 0;
    // The help topic of the window as it stands.
    virtual QString HelpTopic() const = 0;
    // Opens the help topic ("&Help" and F1).
    void ShowHelp() const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool escapeCancels_;
};

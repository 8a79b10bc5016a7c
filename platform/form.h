#pragma once
// Base of the program's windows: adjusts its font when created and shown, shows itself
// modally centred on the screen or on its owner, and answers Escape through its Cancel button.
#include <QAbstractButton>
#include <QDialog>
#include <QPointer>
#include <functional>

// Switches a window's font to "Segoe UI" one point larger, or to "Tahoma" where that font is
// missing, on systems whose major version is above 5; a window already in "Segoe UI" keeps it,
// and so does a window on a desktop that has neither font.
void AdjustFormFont(QWidget* form);

// The operating system's major version as the font adjustment sees it. Tests replace it.
int OsMajorVersion();
void SetOsMajorVersionForTests(std::function<int()> provider);

class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);

    // Shows the window modally, centred on its owner (or the screen), and returns its result.
    int ShowModal();

    // The button that Escape presses, as a click would, while it is visible and enabled. A
    // window without one, or whose Cancel is hidden or disabled at the time, stays open and
    // unchanged on Escape; so a window never closes past the work its Cancel does or refuses.
    void setCancelButton(QAbstractButton* button);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Escape reached the window (no control took it): presses the Cancel button.
    virtual void escapePressed();

private:
    QPointer<QAbstractButton> escapeButton_;
};

#pragma once
// Base of the program's windows: adjusts its font when created and shown, and shows itself
// modally centred on the screen or on its owner.
#include <QDialog>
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

protected:
    void showEvent(QShowEvent* event) override;
};

#pragma once
// The "Password" prompt for the mail server's password, asked before every send that logs in.
// The password is never stored: the one who reads it takes it out of the prompt.
#include "platform/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

class PasswordDialog : public Form {
    Q_OBJECT
public:
    explicit PasswordDialog(QWidget* parent = nullptr);
    ~PasswordDialog() override;

    // The typed password; the edit is wiped, so the next send asks again.
    QString TakePassword();

    QLabel* promptLabel = nullptr;
    QLineEdit* passwordEdit = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

protected:
    void done(int result) override;
};

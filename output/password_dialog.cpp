/*
 * Builds the masked password prompt; OK accepts it and Cancel rejects it. The typed text is wiped
 * in three places: TakePassword wipes it after reading it, a rejected close wipes it, and the
 * destructor wipes it. So the edit holds a password only between an accepted close and the
 * caller's TakePassword.
 */
#include "output/password_dialog.h"

#include "platform/smtp_client.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

PasswordDialog::PasswordDialog(QWidget* parent) : Form(parent)
{
    setWindowTitle("Password");
    resize(233, 93);
    promptLabel = new QLabel("Enter password:");
    passwordEdit = new QLineEdit;
    passwordEdit->setEchoMode(QLineEdit::Password);
    okButton = new QPushButton("OK");
    okButton->setDefault(true);
    cancelButton = new QPushButton("Cancel");
    auto* layout = new QGridLayout(this);
    layout->addWidget(promptLabel, 0, 0, 1, 2);
    layout->addWidget(passwordEdit, 1, 0, 1, 2);
    layout->addWidget(okButton, 2, 0);
    layout->addWidget(cancelButton, 2, 1);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    setCancelButton(cancelButton);
}

PasswordDialog::~PasswordDialog()
{
    passwordEdit->clear();
}

QString PasswordDialog::TakePassword()
{
    QString password = passwordEdit->text();
    passwordEdit->clear();
    return password;
}

void PasswordDialog::done(int result)
{
    // A cancelled prompt keeps nothing of what was typed.
    if (result != Accepted)
        passwordEdit->clear();
    // The edit is cleared before Form::done runs, so the text is already gone when the dialog
    // finishes.
    Form::done(result);
}

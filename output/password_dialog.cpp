#include "output/password_dialog.h"

#include "platform/smtp_client.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

PasswordDialog* thePasswordDialog = nullptr;

PasswordDialog::PasswordDialog(QWidget* parent) : Form(parent)
{
    setWindowTitle("Password");
    resize(233, 93);
    Label1 = new QLabel("Enter password:");
    Password = new QLineEdit;
    Password->setEchoMode(QLineEdit::Password);
    OKBtn = new QPushButton("OK");
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton("Cancel");
    auto* layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0, 1, 2);
    layout->addWidget(Password, 1, 0, 1, 2);
    layout->addWidget(OKBtn, 2, 0);
    layout->addWidget(CancelBtn, 2, 1);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    thePasswordDialog = this;
}

PasswordDialog::~PasswordDialog()
{
    Password->clear();
    if (thePasswordDialog == this)
        thePasswordDialog = nullptr;
}

QString PasswordDialog::TakePassword()
{
    QString password = Password->text();
    Password->clear();
    return password;
}

void PasswordDialog::done(int result)
{
    // A cancelled prompt keeps nothing of what was typed.
    if (result != Accepted)
        Password->clear();
    Form::done(result);
}

/*
 * Builds the same masked password prompt as a TForm and stores the most recently built one in the
 * global PasswordDlg. TakePassword hands over the typed text and wipes it. A rejected close and
 * the destructor also wipe it.
 */
#include "output/password_dlg.h"

#include "platform/smtp_client.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TPasswordDlg* PasswordDlg = nullptr;

TPasswordDlg::TPasswordDlg(QWidget* parent) : TForm(parent)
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
    // Each new prompt replaces the global. The destructor clears the global only while it still
    // points at this prompt, so destroying an older prompt leaves a newer one reachable.
    PasswordDlg = this;
}

TPasswordDlg::~TPasswordDlg()
{
    Password->clear();
    if (PasswordDlg == this)
        PasswordDlg = nullptr;
}

QString TPasswordDlg::TakePassword()
{
    QString password = Password->text();
    Password->clear();
    return password;
}

void TPasswordDlg::done(int result)
{
    // A cancelled prompt keeps nothing of what was typed.
    if (result != Accepted)
        Password->clear();
    TForm::done(result);
}

#pragma once
// The "SMTP server settings" window: whether the mail server wants a log-in, its user name,
// and the server's port, kept in the settings "Youruse" and "Yourpor".
#include "platform/form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The port used when none is set.
constexpr int DefaultSmtpPort = 25;

// The port of the settings: the number of "Yourpor" when it is Filled, else 25.
int SmtpPortSetting();

class MailServerSettingsDialog : public Form {
    Q_OBJECT
public:
    explicit MailServerSettingsDialog(QWidget* parent = nullptr);
    ~MailServerSettingsDialog() override;

    void FormShow();
    void enableUserName();
    void onAuthenticationClicked();
    void onOkClicked();
    void onHelpClicked();

    QCheckBox* authenticationCheck = nullptr;
    QLabel* portLabel = nullptr;
    QLabel* logonLabel = nullptr;
    QLabel* userNameLabel = nullptr;
    QLabel* defaultPortLabel = nullptr;
    QLineEdit* portEdit = nullptr;
    QLineEdit* userNameEdit = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

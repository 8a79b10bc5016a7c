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
    void enabledisableuse();
    void CheckBox1Click();
    void BitBtn1Click();
    void BitBtn3Click();

    QCheckBox* CheckBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* Edit1 = nullptr; // port
    QLineEdit* Edit2 = nullptr; // user name
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

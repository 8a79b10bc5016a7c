/*
 * The dialog that edits the SMTP log-on user and port. Both are stored with WriteParam under
 * "Youruse" and "Yourpor", each with a filled flag. The port number is kept in the row's colour
 * field, and SmtpPortSetting reads it back. Every show reloads the fields from the settings. OK
 * writes both rows and accepts, while Cancel rejects without writing.
 */
#include "output/mail_server_settings.h"

#include "data/name_helpers.h"
#include "data/settings_store.h"
#include "output/settings_row.h"
#include "platform/help_topic.h"
#include "platform/key_filter.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int HighestPort = 65535;
const QString UserKey = QStringLiteral("Youruse");
const QString PortKey = QStringLiteral("Yourpor");

} // namespace

int SmtpPortSetting()
{
    const SettingsRow port = ReadSettingsRow(PortKey);
    // An unfilled row means "use the default", whatever number it holds.
    return port.filled ? port.color : DefaultSmtpPort;
}

MailServerSettingsDialog::MailServerSettingsDialog(QWidget* parent) : Form(parent)
{
    setWindowTitle("SMTP server settings");
    // A fixed-size dialog that shows only its title bar, with no system buttons.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(368, 269);

    authenticationCheck = new QCheckBox("My outgoing server (SMTP) requires authentication");
    logonLabel = new QLabel("Logon using ");
    userNameLabel = new QLabel("User Name:");
    userNameEdit = new QLineEdit;
    portLabel = new QLabel("Port:");
    portEdit = new QLineEdit("25");
    defaultPortLabel = new QLabel("(Default = 25)");
    okButton = new QPushButton("OK");
    okButton->setDefault(true);
    cancelButton = new QPushButton("Cancel");
    helpButton = new QPushButton("&Help");
    // The filter limits typing in the port field, and onOkClicked still parses the text and falls
    // back to 25 when it is not a number.
    InstallKeyFilter(portEdit, NumericKeyAllowed);

    auto* user = new QGridLayout;
    user->addWidget(logonLabel, 0, 0, 1, 2);
    user->addWidget(userNameLabel, 1, 0);
    user->addWidget(userNameEdit, 1, 1);
    auto* port = new QHBoxLayout;
    port->addWidget(portLabel);
    port->addWidget(portEdit);
    port->addWidget(defaultPortLabel);
    port->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addWidget(helpButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(authenticationCheck);
    layout->addLayout(user);
    layout->addLayout(port);
    layout->addStretch();
    layout->addLayout(buttons);

    connect(authenticationCheck, &QCheckBox::clicked, this, &MailServerSettingsDialog::onAuthenticationClicked);
    connect(okButton, &QPushButton::clicked, this, &MailServerSettingsDialog::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    setCancelButton(cancelButton);
    connect(helpButton, &QPushButton::clicked, this, &MailServerSettingsDialog::onHelpClicked);
}

MailServerSettingsDialog::~MailServerSettingsDialog() = default;

void MailServerSettingsDialog::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    FormShow();
}

void MailServerSettingsDialog::FormShow()
{
    const SettingsRow user = ReadSettingsRow(UserKey);
    userNameEdit->setText(user.text);
    // The user name is loaded even when the row is unfilled; the filled flag alone sets the check
    // box.
    authenticationCheck->setChecked(user.filled);
    enableUserName();
    // Shown through SmtpPortSetting, so an unset port appears as 25.
    portEdit->setText(QString::number(SmtpPortSetting()));
    okButton->setFocus();
}

void MailServerSettingsDialog::enableUserName()
{
    const bool on = authenticationCheck->isChecked();
    // The user name field and its two labels follow the check box.
    for (QWidget* w : {static_cast<QWidget*>(userNameEdit), static_cast<QWidget*>(logonLabel), static_cast<QWidget*>(userNameLabel)})
        w->setEnabled(on);
}

void MailServerSettingsDialog::onAuthenticationClicked()
{
    enableUserName();
}

void MailServerSettingsDialog::onOkClicked()
{
    // The name is kept even when authentication is off; only the filled flag records the check.
    WriteParam(UserKey, userNameEdit->text(), authenticationCheck->isChecked(), 0);
    bool number = false;
    // "587" is stored filled as 587. "25", "0", "70000", "abc" and "" are all stored unfilled with
    // 25, so the default is never kept as a set port.
    const int port = portEdit->text().trimmed().toInt(&number, 10);
    if (!number || port == DefaultSmtpPort || port < 1 || port > HighestPort)
        WriteParam(PortKey, QString(), false, DefaultSmtpPort);
    else
        WriteParam(PortKey, QString(), true, port);
    accept();
}

void MailServerSettingsDialog::onHelpClicked()
{
    ShowHelpTopic("SMTPServerSettings");
}

void MailServerSettingsDialog::keyPressEvent(QKeyEvent* event)
{
    // F1 opens the same help topic as the Help button; every other key, Escape included, goes to
    // Form.
    if (event->key() == Qt::Key_F1) {
        onHelpClicked();
        return;
    }
    Form::keyPressEvent(event);
}

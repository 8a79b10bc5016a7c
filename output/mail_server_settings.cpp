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
    return port.filled ? port.color : DefaultSmtpPort;
}

MailServerSettingsDialog::MailServerSettingsDialog(QWidget* parent) : Form(parent)
{
    setWindowTitle("SMTP server settings");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(368, 269);

    CheckBox1 = new QCheckBox("My outgoing server (SMTP) requires authentication");
    Label2 = new QLabel("Logon using ");
    Label3 = new QLabel("User Name:");
    Edit2 = new QLineEdit;
    Label1 = new QLabel("Port:");
    Edit1 = new QLineEdit("25");
    Label5 = new QLabel("(Default = 25)");
    BitBtn1 = new QPushButton("OK");
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton("Cancel");
    BitBtn3 = new QPushButton("&Help");
    InstallKeyFilter(Edit1, NumericKeyAllowed);

    auto* user = new QGridLayout;
    user->addWidget(Label2, 0, 0, 1, 2);
    user->addWidget(Label3, 1, 0);
    user->addWidget(Edit2, 1, 1);
    auto* port = new QHBoxLayout;
    port->addWidget(Label1);
    port->addWidget(Edit1);
    port->addWidget(Label5);
    port->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CheckBox1);
    layout->addLayout(user);
    layout->addLayout(port);
    layout->addStretch();
    layout->addLayout(buttons);

    connect(CheckBox1, &QCheckBox::clicked, this, &MailServerSettingsDialog::CheckBox1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &MailServerSettingsDialog::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this, &MailServerSettingsDialog::BitBtn3Click);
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
    Edit2->setText(user.text);
    CheckBox1->setChecked(user.filled);
    enabledisableuse();
    Edit1->setText(QString::number(SmtpPortSetting()));
    BitBtn1->setFocus();
}

void MailServerSettingsDialog::enabledisableuse()
{
    const bool on = CheckBox1->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(Edit2), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label3)})
        w->setEnabled(on);
}

void MailServerSettingsDialog::CheckBox1Click()
{
    enabledisableuse();
}

void MailServerSettingsDialog::BitBtn1Click()
{
    WriteParam(UserKey, Edit2->text(), CheckBox1->isChecked(), 0);
    bool number = false;
    const int port = Edit1->text().trimmed().toInt(&number, 10);
    if (!number || port == DefaultSmtpPort || port < 1 || port > HighestPort)
        WriteParam(PortKey, QString(), false, DefaultSmtpPort);
    else
        WriteParam(PortKey, QString(), true, port);
    accept();
}

void MailServerSettingsDialog::BitBtn3Click()
{
    ShowHelpTopic("SMTPServerSettings");
}

void MailServerSettingsDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        BitBtn3Click();
        return;
    }
    Form::keyPressEvent(event);
}

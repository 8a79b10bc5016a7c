#include "output/mail_wizard.h"

#include "data/exchange_writer.h"
#include "data/folders.h"
#include "data/navigation_state.h"
#include "data/play_access.h"
#include "data/program_state.h"
#include "data/settings_store.h"
#include "output/address_book.h"
#include "output/mail_failure_notice.h"
#include "output/mail_addresses.h"
#include "output/mail_server_settings.h"
#include "output/password_dialog.h"
#include "output/settings_row.h"
#include "platform/help_topic.h"
#include "platform/mail_client.h"
#include "platform/message_dlg.h"
#include "platform/smtp_client.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

int MailPage = 1;
int MailPreviousPage = 2;
QString MailRoute;
MailWizard* theMailWizard = nullptr;

namespace {

const QString SmtpRoute = QStringLiteral("SMTP");
// One size for every page, so the window stays put while the pages change.
constexpr int WizardWidth = 420;
constexpr int WizardHeight = 320;
const QString FailureNotice = QStringLiteral(
    "The program is unable to send this e-mail.\n\r\n\rPlease check your internet connection.\n\r\n\r"
    "And mail preferences under the options menu.");

MailDocumentExport& documentExport()
{
    static MailDocumentExport exporter;
    return exporter;
}

int shownSequences()
{
    return ShownSequenceNumber(SequenceCount());
}

bool withHeader(MailFormat format)
{
    return ReadSettingsRow(format == MailFormat::HtmlAnimation ? "Gifhead" : "Htmcahea").filled;
}

void letEventsThrough()
{
    QApplication::processEvents();
}

} // namespace

void SetMailDocumentExport(MailDocumentExport exporter)
{
    documentExport() = std::move(exporter);
}

MailWizard::MailWizard(QWidget* parent) : Form(parent)
{
    setWindowTitle("Send mail");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    GroupBox1 = new QGroupBox("File format attachment");
    Memo3 = new QPlainTextEdit;
    Memo3->setReadOnly(true);
    RadioButton1 = new QRadioButton("KDZ");
    RadioButton1->setChecked(true);
    RadioButton3 = new QRadioButton("PDF");
    RadioButton2 = new QRadioButton("HTML");
    CheckBox1 = new QCheckBox("Animation");
    auto* formats = new QGridLayout(GroupBox1);
    formats->addWidget(Memo3, 0, 0, 1, 3);
    formats->addWidget(RadioButton1, 1, 0);
    formats->addWidget(RadioButton3, 1, 1);
    formats->addWidget(RadioButton2, 2, 0);
    formats->addWidget(CheckBox1, 2, 1);

    GroupBox2 = new QGroupBox("File format images");
    Memo2 = new QPlainTextEdit;
    Memo2->setReadOnly(true);
    RadioButton4 = new QRadioButton("PNG");
    RadioButton4->setChecked(true);
    RadioButton5 = new QRadioButton("JPEG");
    Label6 = new QLabel("Quality:");
    TrackBar1 = new QSlider(Qt::Horizontal);
    TrackBar1->setRange(1, 100);
    TrackBar1->setValue(90);
    auto* images = new QGridLayout(GroupBox2);
    images->addWidget(Memo2, 0, 0, 1, 3);
    images->addWidget(RadioButton4, 1, 0);
    images->addWidget(RadioButton5, 2, 0);
    images->addWidget(Label6, 2, 1);
    images->addWidget(TrackBar1, 2, 2);

    GroupBox3 = new QGroupBox("Recipients");
    Edit1 = new QLineEdit;
    Edit3 = new QLineEdit;
    Edit2 = new QLineEdit;
    Memo1 = new QPlainTextEdit;
    SpeedButton1 = new QPushButton("...");
    SpeedButton2 = new QPushButton("...");
    auto* recipients = new QGridLayout(GroupBox3);
    recipients->addWidget(new QLabel("To:"), 0, 0);
    recipients->addWidget(Edit1, 0, 1);
    recipients->addWidget(SpeedButton1, 0, 2);
    recipients->addWidget(new QLabel("Cc:"), 1, 0);
    recipients->addWidget(Edit3, 1, 1);
    recipients->addWidget(SpeedButton2, 1, 2);
    recipients->addWidget(new QLabel("Subject:"), 2, 0);
    recipients->addWidget(Edit2, 2, 1, 1, 2);
    recipients->addWidget(new QLabel("Text:"), 3, 0, Qt::AlignTop);
    recipients->addWidget(Memo1, 3, 1, 1, 2);

    BitBtn1 = new QPushButton("<  Back");
    BitBtn2 = new QPushButton("Next  >");
    BitBtn5 = new QPushButton("Send");
    BitBtn3 = new QPushButton("Cancel");
    BitBtn4 = new QPushButton("&Help");
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ProgressBar1);
    buttons->addStretch();
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn5, BitBtn3, BitBtn4})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addWidget(GroupBox2);
    layout->addWidget(GroupBox3);
    layout->addLayout(buttons);

    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3})
        connect(r, &QRadioButton::clicked, this, &MailWizard::RadioButton2Click);
    for (QRadioButton* r : {RadioButton4, RadioButton5})
        connect(r, &QRadioButton::clicked, this, &MailWizard::RadioButton5Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &MailWizard::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &MailWizard::SpeedButton2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &MailWizard::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &MailWizard::BitBtn2Click);
    connect(BitBtn5, &QPushButton::clicked, this, &MailWizard::BitBtn5Click);
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn4, &QPushButton::clicked, this, [] { ShowHelpTopic("sendmail"); });
    theMailWizard = this;
}

MailWizard::~MailWizard()
{
    if (theMailWizard == this)
        theMailWizard = nullptr;
}

void MailWizard::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    FormShow();
}

void MailWizard::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        ShowHelpTopic("sendmail");
        return;
    }
    Form::keyPressEvent(event);
}

void MailWizard::FormShow()
{
    lockForSend(false);
    MailPage = 1;
    MailPreviousPage = 2;
    Edit1->clear();
    Edit3->clear();
    Memo1->clear();
    Memo2->setPlainText(
        "PNG is a lossless file format, and works very well for diagrams. However some mail clients don't support it.\n\n"
        "JPEG is a lossy file format, and more suited for photographs, which means the quality of a diagram will not be "
        "perfect.\n\nFor marvolen sketches the file size of a PNG file is up to ten times smaller than a JPEG file of "
        "the same sketch.");
    QString formats = "KDZ is marvolens own file format; the marvolen program is necessary to view this file.\n\n"
                      "With PDF the play can be viewed with the free acrobat reader.";
    MailRoute = ReadSettingsRow("Yoursmt").filled ? SmtpRoute : QString();
    const bool smtp = MailRoute == SmtpRoute;
    if (!smtp && RadioButton2->isChecked())
        RadioButton1->setChecked(true);
    RadioButton2->setVisible(smtp);
    CheckBox1->setVisible(smtp);
    if (smtp)
        formats += "\nWith HTML the play can be viewed with most e-mail programs.";
    // Pages and PDFs are made by the export; without it only the play file can be sent.
    const bool exports = static_cast<bool>(documentExport());
    RadioButton2->setEnabled(exports);
    RadioButton3->setEnabled(exports);
    if (!exports && !RadioButton1->isChecked())
        RadioButton1->setChecked(true);
    CheckBox1->setEnabled(RadioButton2->isChecked());
    formats += "\n";
    if (!smtp)
        formats += "\nAnimations can only be viewed with a marvolen program.";
    Memo3->setPlainText(formats);
    Edit2->setText(WantedCategory + ", " + WantedDrillname);
    Label6->setEnabled(false);
    TrackBar1->setEnabled(false);
    ShowPage();
    resize(WizardWidth, WizardHeight);
    if (BitBtn5->isVisible())
        BitBtn5->setFocus();
    else if (BitBtn2->isVisible())
        BitBtn2->setFocus();
}

void MailWizard::ShowPage()
{
    GroupBox1->hide();
    GroupBox2->hide();
    GroupBox3->hide();
    const bool smtp = MailRoute == SmtpRoute;
    if (MailPage == 1) {
        GroupBox1->show();
        BitBtn1->hide();
        BitBtn2->setVisible(smtp);
        BitBtn5->setVisible(!smtp);
    } else if (MailPage == 2) {
        GroupBox2->show();
        BitBtn1->show();
        BitBtn2->show();
        BitBtn5->hide();
    } else {
        for (QLineEdit* e : {Edit1, Edit2, Edit3})
            e->setReadOnly(false);
        Memo1->setReadOnly(false);
        GroupBox3->show();
        BitBtn1->show();
        BitBtn5->show();
        BitBtn2->hide();
        Edit1->setFocus();
    }
}

void MailWizard::BitBtn2Click()
{
    MailPreviousPage = MailPage;
    if (MailPage == 1 || MailPage == 2)
        MailPage = 3;
    ShowPage();
}

void MailWizard::BitBtn1Click()
{
    if (MailPage == 2 || MailPage == 3) {
        MailPage = MailPreviousPage;
        MailPreviousPage = 1;
    }
    ShowPage();
}

void MailWizard::RadioButton2Click()
{
    CheckBox1->setEnabled(RadioButton2->isChecked());
}

void MailWizard::RadioButton5Click()
{
    Label6->setEnabled(RadioButton5->isChecked());
    TrackBar1->setEnabled(RadioButton5->isChecked());
}

void MailWizard::editAddressList(QLineEdit* edit)
{
    edit->setFocus();
    if (!theAddressBook)
        return;
    AddressListIn = edit->text().trimmed();
    theAddressBook->ShowModal();
    raise();
    letEventsThrough();
    edit->setText(AddressListOut);
    edit->setCursorPosition(0);
    edit->deselect();
}

void MailWizard::SpeedButton1Click()
{
    editAddressList(Edit1);
}

void MailWizard::SpeedButton2Click()
{
    editAddressList(Edit3);
}

MailFormat MailWizard::selectedFormat() const
{
    if (RadioButton3->isChecked())
        return MailFormat::Pdf;
    if (RadioButton2->isChecked() && MailRoute == SmtpRoute)
        return CheckBox1->isChecked() ? MailFormat::HtmlAnimation : MailFormat::Html;
    return MailFormat::Kdz;
}

void MailWizard::lockForSend(bool locked)
{
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, SpeedButton1, SpeedButton2})
        b->setEnabled(!locked);
    for (QLineEdit* e : {Edit1, Edit2, Edit3})
        e->setReadOnly(locked);
    Memo1->setReadOnly(locked);
}

void MailWizard::BitBtn5Click()
{
    bool sent = false;
    if (MailPage == 1) {
        lockForSend(true);
        sent = SendMapiMail();
    } else if (MailPage == 3) {
        if (!AllOk())
            return;
        lockForSend(true);
        sent = Sendmail();
    }
    if (sent) {
        accept();
        return;
    }
    InfoMessage2 = FailureNotice;
    if (theMailFailureNotice)
        theMailFailureNotice->ShowModal();
    lockForSend(false);
    ShowPage();
}

bool MailWizard::AllOk()
{
    const struct {
        QLineEdit* edit;
        AddressField field;
    } lists[] = {{Edit1, AddressField::To}, {Edit3, AddressField::Cc}};
    for (const auto& l : lists) {
        const QString typed = l.edit->text().trimmed();
        if (l.field == AddressField::Cc && typed.isEmpty())
            continue;
        const QString clean = CleanAddressList(typed);
        l.edit->setText(clean);
        const QString fault = AddressListFault(clean, l.edit->text().isEmpty(), l.field);
        if (!fault.isEmpty()) {
            l.edit->setFocus();
            MessageDlg(fault, MsgDlgType::Information, mbOK);
            return false;
        }
    }
    Edit2->setText(Edit2->text().trimmed());
    return true;
}

bool MailWizard::reportFailure(const QString& reason)
{
    MessageDlg(reason, MsgDlgType::Error, mbOK);
    return false;
}

void MailWizard::makeDocument(const MailFiles& files)
{
    if (files.format == MailFormat::Kdz) {
        SaveKdzFile(files.playFile, {WantedPlaytype, WantedCategory, WantedDrillname});
    } else {
        if (!documentExport())
            throw ProgramError("The export of pages and PDF files is not available.");
        documentExport()(files);
    }
    raise();
    letEventsThrough();
}

bool MailWizard::Sendmail()
{
    SmtpServer server;
    server.host = ReadSettingsRow("Yoursmt").text.trimmed();
    const QString sender = ReadSettingsRow("Yourmai").text + "@" + ReadSettingsRow("Yourdns").text;
    const SettingsRow user = ReadSettingsRow("Youruse");
    if (user.filled) {
        server.userName = user.text;
        if (!thePasswordDialog || thePasswordDialog->ShowModal() != QDialog::Accepted)
            return false;
        server.password = thePasswordDialog->TakePassword();
    }
    server.port = SmtpPortSetting();

    const MailFiles files = MailFilesFor(selectedFormat(), State().folders.temp, WantedDrillname, ReadSettingsRow("Htmlpng").filled, true);
    bool sent = false;
    try {
        makeDocument(files);
        MailMessage message;
        message.senderName = ReadSettingsRow("Yournam").text;
        message.senderAddress = sender;
        message.to = MailAddresses(Edit1->text().trimmed());
        message.cc = MailAddresses(Edit3->text().trimmed());
        message.subject = Edit2->text().trimmed();
        message.body = MailBody(files, Memo1->toPlainText(), shownSequences(), withHeader(files.format));
        const QByteArray bytes = ComposeMail(message);
        ProgressBar1->setRange(0, 100);
        ProgressBar1->setValue(0);
        ProgressBar1->show();
        SendSmtpMail(server, sender, message.to + message.cc, bytes, [this](qint64 done, qint64 total) {
            ProgressBar1->setValue(total > 0 ? static_cast<int>(done * 100 / total) : 0);
            letEventsThrough();
            return true;
        });
        sent = true;
    } catch (const ProgramError& e) {
        reportFailure(e.message());
    } catch (const std::exception& e) {
        reportFailure(QString::fromLocal8Bit(e.what()));
    }
    WipeSecret(server.password);
    ProgressBar1->hide();
    RemoveMailFiles(files, SequenceCount());
    return sent;
}

bool MailWizard::SendMapiMail()
{
    const MailFiles files = MailFilesFor(selectedFormat(), State().folders.temp, WantedDrillname, ReadSettingsRow("Htmlpng").filled, false);
    try {
        makeDocument(files);
    } catch (const ProgramError& e) {
        RemoveMailFiles(files, SequenceCount());
        return reportFailure(e.message());
    } catch (const std::exception& e) {
        RemoveMailFiles(files, SequenceCount());
        return reportFailure(QString::fromLocal8Bit(e.what()));
    }
    const QString file = files.format == MailFormat::Pdf ? files.document : files.playFile;
    QString error;
    // The file stays in the private temporary folder while the mail program reads it; that
    // folder goes when the program ends.
    if (!OpenInMailClient(Edit2->text().trimmed(), file, error)) {
        RemoveMailFiles(files, SequenceCount());
        return reportFailure(error);
    }
    raise();
    letEventsThrough();
    return true;
}

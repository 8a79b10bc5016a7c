/*
 * The send-mail wizard: it picks an attachment format, takes recipients, and sends the wanted play
 * by mail. The route is read from the "Yoursmt" setting on each show. Without it, Send on page 1
 * has SendMapiMail make the KDZ or PDF and open the mail program. With it, Next leads to the
 * recipients page, where AllOk cleans and checks the addresses and SendMail builds a MIME message
 * and sends it over SMTP. Both routes make their file through makeDocument: SaveKdzFile for KDZ,
 * or the documentExport_ hook for PDF and HTML. A failed send shows the failure notice, unlocks
 * the window and shows the page again.
 */
#include "output/mail_wizard.h"

#include "data/exchange_writer.h"
#include "data/folders.h"
#include "data/program_state.h"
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


namespace {

// route_ holds this value when "Yoursmt" is filled, and an empty text otherwise.
const QString SmtpRoute = QStringLiteral("SMTP");
// One size for every page, so the window stays put while the pages change.
constexpr int WizardWidth = 420;
constexpr int WizardHeight = 320;
// Five lines split by InfoLineBreak, two of them empty, to fill the notice's five labels.
const QString FailureNotice = QStringLiteral(
    "The program is unable to send this e-mail.\n\r\n\rPlease check your internet connection.\n\r\n\r"
    "And mail preferences under the options menu.");

int shownSequences()
{
    // Passed to MailBody as the count of numbered sequence pictures to attach.
    return ShownSequenceNumber(SequenceCount());
}

bool withHeader(MailFormat format)
{
    // The animation reads "Gifhead" and every other format reads "Htmcahea". MailBody uses the
    // flag only for HTML bodies.
    return ReadSettingsRow(format == MailFormat::HtmlAnimation ? "Gifhead" : "Htmcahea").filled;
}

void letEventsThrough()
{
    // Lets pending events run, so the window repaints and the progress bar moves during long work.
    QApplication::processEvents();
}

} // namespace

MailWizard::MailWizard(QWidget* parent) : Form(parent)
{
    setWindowTitle("Send mail");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    formatGroup = new QGroupBox("File format attachment");
    formatNotes = new QPlainTextEdit;
    formatNotes->setReadOnly(true);
    kdzButton = new QRadioButton("KDZ");
    kdzButton->setChecked(true);
    pdfButton = new QRadioButton("PDF");
    htmlButton = new QRadioButton("HTML");
    animationCheck = new QCheckBox("Animation");
    auto* formats = new QGridLayout(formatGroup);
    formats->addWidget(formatNotes, 0, 0, 1, 3);
    formats->addWidget(kdzButton, 1, 0);
    formats->addWidget(pdfButton, 1, 1);
    formats->addWidget(htmlButton, 2, 0);
    formats->addWidget(animationCheck, 2, 1);

    imageFormatGroup = new QGroupBox("File format images");
    imageFormatNotes = new QPlainTextEdit;
    imageFormatNotes->setReadOnly(true);
    pngButton = new QRadioButton("PNG");
    pngButton->setChecked(true);
    jpegButton = new QRadioButton("JPEG");
    qualityLabel = new QLabel("Quality:");
    qualitySlider = new QSlider(Qt::Horizontal);
    // The slider can be set from 1 to 100 and starts at 90; it stays disabled until JPEG is
    // chosen.
    qualitySlider->setRange(1, 100);
    qualitySlider->setValue(90);
    auto* images = new QGridLayout(imageFormatGroup);
    images->addWidget(imageFormatNotes, 0, 0, 1, 3);
    images->addWidget(pngButton, 1, 0);
    images->addWidget(jpegButton, 2, 0);
    images->addWidget(qualityLabel, 2, 1);
    images->addWidget(qualitySlider, 2, 2);

    recipientsGroup = new QGroupBox("Recipients");
    toEdit = new QLineEdit;
    ccEdit = new QLineEdit;
    subjectEdit = new QLineEdit;
    messageEdit = new QPlainTextEdit;
    toAddressesButton = new QPushButton("...");
    ccAddressesButton = new QPushButton("...");
    auto* recipients = new QGridLayout(recipientsGroup);
    recipients->addWidget(new QLabel("To:"), 0, 0);
    recipients->addWidget(toEdit, 0, 1);
    recipients->addWidget(toAddressesButton, 0, 2);
    recipients->addWidget(new QLabel("Cc:"), 1, 0);
    recipients->addWidget(ccEdit, 1, 1);
    recipients->addWidget(ccAddressesButton, 1, 2);
    recipients->addWidget(new QLabel("Subject:"), 2, 0);
    recipients->addWidget(subjectEdit, 2, 1, 1, 2);
    recipients->addWidget(new QLabel("Text:"), 3, 0, Qt::AlignTop);
    recipients->addWidget(messageEdit, 3, 1, 1, 2);

    backButton = new QPushButton("<  Back");
    nextButton = new QPushButton("Next  >");
    sendButton = new QPushButton("Send");
    cancelButton = new QPushButton("Cancel");
    helpButton = new QPushButton("&Help");
    sendProgress = new QProgressBar;
    sendProgress->setTextVisible(false);
    sendProgress->hide();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(sendProgress);
    buttons->addStretch();
    for (QPushButton* b : {backButton, nextButton, sendButton, cancelButton, helpButton})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(formatGroup);
    layout->addWidget(imageFormatGroup);
    layout->addWidget(recipientsGroup);
    layout->addLayout(buttons);

    // The animation check has no handler; it is only enabled or disabled when a format button is
    // clicked.
    for (QRadioButton* r : {kdzButton, htmlButton, pdfButton})
        connect(r, &QRadioButton::clicked, this, &MailWizard::onFormatClicked);
    for (QRadioButton* r : {pngButton, jpegButton})
        connect(r, &QRadioButton::clicked, this, &MailWizard::onImageFormatClicked);
    connect(toAddressesButton, &QPushButton::clicked, this, &MailWizard::onToAddressesClicked);
    connect(ccAddressesButton, &QPushButton::clicked, this, &MailWizard::onCcAddressesClicked);
    connect(backButton, &QPushButton::clicked, this, &MailWizard::onBackClicked);
    connect(nextButton, &QPushButton::clicked, this, &MailWizard::onNextClicked);
    connect(sendButton, &QPushButton::clicked, this, &MailWizard::onSendClicked);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    setCancelButton(cancelButton);
    connect(helpButton, &QPushButton::clicked, this, [] { ShowHelpTopic("sendmail"); });
    // The address book, failure notice and password dialog are made once and reused on every show.
    addressBook_ = new AddressBook(this);
    failureNotice_ = new MailFailureNotice(this);
    passwordDialog_ = new PasswordDialog(this);
}

MailWizard::~MailWizard() = default;

int MailWizard::Execute(const QString& LogoFile)
{
    // The logo file is kept for makeDocument, which hands it to the export hook.
    logoFile_ = LogoFile;
    return ShowModal();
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
    // Every show starts over: unlocked, on page 1, with empty recipients and message, and the
    // notes, subject and route rebuilt.
    lockForSend(false);
    page_ = 1;
    previousPage_ = 2;
    toEdit->clear();
    ccEdit->clear();
    messageEdit->clear();
    imageFormatNotes->setPlainText(
        "PNG is a lossless file format, and works very well for diagrams. However some mail clients don't support it.\n\n"
        "JPEG is a lossy file format, and more suited for photographs, which means the quality of a diagram will not be "
        "perfect.\n\nFor marvolen sketches the file size of a PNG file is up to ten times smaller than a JPEG file of "
        "the same sketch.");
    QString formats = "KDZ is marvolens own file format; the marvolen program is necessary to view this file.\n\n"
                      "With PDF the play can be viewed with the free acrobat reader.";
    route_ = ReadSettingsRow("Yoursmt").filled ? SmtpRoute : QString();
    const bool smtp = route_ == SmtpRoute;
    // HTML is hidden off the SMTP route, so a checked HTML button from an earlier show falls back
    // to KDZ.
    if (!smtp && htmlButton->isChecked())
        kdzButton->setChecked(true);
    htmlButton->setVisible(smtp);
    animationCheck->setVisible(smtp);
    if (smtp)
        formats += "\nWith HTML the play can be viewed with most e-mail programs.";
    // Pages and PDFs are made by the export; without it only the play file can be sent.
    const bool exports = static_cast<bool>(documentExport_);
    htmlButton->setEnabled(exports);
    pdfButton->setEnabled(exports);
    if (!exports && !kdzButton->isChecked())
        kdzButton->setChecked(true);
    // Animation can only be chosen together with HTML.
    animationCheck->setEnabled(htmlButton->isChecked());
    formats += "\n";
    if (!smtp)
        formats += "\nAnimations can only be viewed with a marvolen program.";
    formatNotes->setPlainText(formats);
    // The subject is "Category, Drillname" of the wanted play.
    subjectEdit->setText(State().selection.wanted.Category + ", " + State().selection.wanted.Drillname);
    qualityLabel->setEnabled(false);
    qualitySlider->setEnabled(false);
    ShowPage();
    resize(WizardWidth, WizardHeight);
    // Off the SMTP route, page 1 shows Send and it gets the focus; on the route it shows Next.
    if (sendButton->isVisible())
        sendButton->setFocus();
    else if (nextButton->isVisible())
        nextButton->setFocus();
}

void MailWizard::ShowPage()
{
    // All groups are hidden first, so exactly one is visible after each call.
    formatGroup->hide();
    imageFormatGroup->hide();
    recipientsGroup->hide();
    const bool smtp = route_ == SmtpRoute;
    if (page_ == 1) {
        formatGroup->show();
        backButton->hide();
        nextButton->setVisible(smtp);
        // Page 1 offers Next only on the SMTP route; otherwise Send sends from this page.
        sendButton->setVisible(!smtp);
    } else if (page_ == 2) {
        imageFormatGroup->show();
        backButton->show();
        nextButton->show();
        sendButton->hide();
    } else {
        // Page 3 always reopens its fields for editing, whatever lockForSend left.
        for (QLineEdit* e : {toEdit, subjectEdit, ccEdit})
            e->setReadOnly(false);
        messageEdit->setReadOnly(false);
        recipientsGroup->show();
        backButton->show();
        sendButton->show();
        nextButton->hide();
        toEdit->setFocus();
    }
}

void MailWizard::onNextClicked()
{
    // From page 1 or 2, Next goes straight to page 3 and remembers the page it left.
    previousPage_ = page_;
    if (page_ == 1 || page_ == 2)
        page_ = 3;
    ShowPage();
}

void MailWizard::onBackClicked()
{
    // Back returns to the remembered page and resets the memory to page 1. From page 3 reached
    // from page 1, that gives page 1.
    if (page_ == 2 || page_ == 3) {
        page_ = previousPage_;
        previousPage_ = 1;
    }
    ShowPage();
}

void MailWizard::onFormatClicked()
{
    animationCheck->setEnabled(htmlButton->isChecked());
}

void MailWizard::onImageFormatClicked()
{
    qualityLabel->setEnabled(jpegButton->isChecked());
    qualitySlider->setEnabled(jpegButton->isChecked());
}

void MailWizard::editAddressList(QLineEdit* edit)
{
    edit->setFocus();
    // The book opens on the trimmed field text, and the field takes the book's list after it
    // closes, however it was closed.
    addressBook_->setAddressList(edit->text().trimmed());
    addressBook_->ShowModal();
    // The wizard is brought back in front before the field is refilled.
    raise();
    letEventsThrough();
    edit->setText(addressBook_->addressList());
    // The cursor is put at the start, so a long list shows its beginning with nothing selected.
    edit->setCursorPosition(0);
    edit->deselect();
}

void MailWizard::onToAddressesClicked()
{
    editAddressList(toEdit);
}

void MailWizard::onCcAddressesClicked()
{
    editAddressList(ccEdit);
}

MailFormat MailWizard::selectedFormat() const
{
    // PDF takes precedence. HTML counts only on the SMTP route, and everything else is sent as
    // KDZ.
    if (pdfButton->isChecked())
        return MailFormat::Pdf;
    if (htmlButton->isChecked() && route_ == SmtpRoute)
        return animationCheck->isChecked() ? MailFormat::HtmlAnimation : MailFormat::Html;
    return MailFormat::Kdz;
}

void MailWizard::lockForSend(bool locked)
{
    // During a send every button, Cancel included, is disabled and the texts are read-only.
    for (QPushButton* b : {backButton, nextButton, cancelButton, helpButton, sendButton, toAddressesButton, ccAddressesButton})
        b->setEnabled(!locked);
    for (QLineEdit* e : {toEdit, subjectEdit, ccEdit})
        e->setReadOnly(locked);
    messageEdit->setReadOnly(locked);
}

void MailWizard::onSendClicked()
{
    bool sent = false;
    // Page 1 is the mail-program route and page 3 the SMTP route; only page 3 checks the addresses
    // first.
    if (page_ == 1) {
        lockForSend(true);
        sent = SendMapiMail();
    } else if (page_ == 3) {
        // AllOk has already shown its message, so nothing is locked and no failure notice follows.
        if (!AllOk())
            return;
        lockForSend(true);
        sent = SendMail();
    }
    if (sent) {
        accept();
        return;
    }
    // Every unsent outcome ends here, including a cancelled password prompt; the notice may follow
    // an error box from reportFailure.
    failureNotice_->setMessage(FailureNotice);
    failureNotice_->ShowModal();
    lockForSend(false);
    ShowPage();
}

bool MailWizard::AllOk()
{
    // One table drives the To and the Cc checks, each with its own fault texts.
    const struct {
        QLineEdit* edit;
        AddressField field;
    } lists[] = {{toEdit, AddressField::To}, {ccEdit, AddressField::Cc}};
    for (const auto& l : lists) {
        const QString typed = l.edit->text().trimmed();
        // An empty Cc is skipped; an empty To is still checked, so it reports "No e-mail address".
        if (l.field == AddressField::Cc && typed.isEmpty())
            continue;
        const QString clean = CleanAddressList(typed);
        // The cleaned list is written back before the check, so on a fault the field shows
        // expanded groups without repeats.
        l.edit->setText(clean);
        const QString fault = AddressListFault(clean, l.edit->text().isEmpty(), l.field);
        if (!fault.isEmpty()) {
            l.edit->setFocus();
            MessageDlg(fault, MsgDlgType::Information, mbOK);
            return false;
        }
    }
    subjectEdit->setText(subjectEdit->text().trimmed());
    return true;
}

bool MailWizard::reportFailure(const QString& reason)
{
    // Always returns false, so callers can return its result as their own failure.
    MessageDlg(reason, MsgDlgType::Error, mbOK);
    return false;
}

void MailWizard::makeDocument(const MailFiles& files)
{
    if (files.format == MailFormat::Kdz) {
        // KDZ is written directly; PDF and HTML need the export hook and get the message text and
        // logo file.
        SaveKdzFile(files.playFile, State().selection.wanted);
    } else {
        if (!documentExport_)
            throw ProgramError("The export of pages and PDF files is not available.");
        documentExport_(files, messageEdit->toPlainText(), logoFile_);
    }
    // Bringing the wizard back in front after the export window or file writing.
    raise();
    letEventsThrough();
}

bool MailWizard::SendMail()
{
    SmtpServer server;
    // The host comes from "Yoursmt", and the sender address is "Yourmai" + "@" + "Yourdns".
    server.host = ReadSettingsRow("Yoursmt").text.trimmed();
    const QString sender = ReadSettingsRow("Yourmai").text + "@" + ReadSettingsRow("Yourdns").text;
    const SettingsRow user = ReadSettingsRow("Youruse");
    // A password is asked only when the user row is filled, and cancelling it returns before any
    // file is made.
    if (user.filled) {
        server.userName = user.text;
        if (passwordDialog_->ShowModal() != QDialog::Accepted)
            return false;
        server.password = passwordDialog_->TakePassword();
    }
    server.port = SmtpPortSetting();

    // The SMTP route keeps the play name for the play file name.
    const MailFiles files = MailFilesFor(selectedFormat(), State().folders.temp, State().selection.wanted.Drillname, ReadSettingsRow("Htmlpng").filled, true);
    bool sent = false;
    try {
        makeDocument(files);
        MailMessage message;
        message.senderName = ReadSettingsRow("Yournam").text;
        message.senderAddress = sender;
        message.to = MailAddresses(toEdit->text().trimmed());
        message.cc = MailAddresses(ccEdit->text().trimmed());
        message.subject = subjectEdit->text().trimmed();
        // The body is built after makeDocument, because MailBody needs the files it names; a throw
        // from any step here is reported and leaves sent false.
        message.body = MailBody(files, messageEdit->toPlainText(), shownSequences(), withHeader(files.format));
        const QByteArray bytes = ComposeMail(message);
        sendProgress->setRange(0, 100);
        sendProgress->setValue(0);
        sendProgress->show();
        // The bar shows done as a percentage of total, for example 512 of 2048 bytes gives 25; a
        // zero total shows 0.
        SendSmtpMail(server, sender, message.to + message.cc, bytes, [this](qint64 done, qint64 total) {
            sendProgress->setValue(total > 0 ? static_cast<int>(done * 100 / total) : 0);
            letEventsThrough();
            return true;
        });
        sent = true;
    } catch (const ProgramError& e) {
        reportFailure(e.message());
    } catch (const std::exception& e) {
        reportFailure(QString::fromLocal8Bit(e.what()));
    }
    // These steps run after success and failure alike: the password is wiped, the bar hidden and
    // the made files removed.
    WipeSecret(server.password);
    sendProgress->hide();
    RemoveMailFiles(files, SequenceCount());
    return sent;
}

bool MailWizard::SendMapiMail()
{
    // The mail-program route names the play file from imageBase, not from the kept play name.
    const MailFiles files = MailFilesFor(selectedFormat(), State().folders.temp, State().selection.wanted.Drillname, ReadSettingsRow("Htmlpng").filled, false);
    try {
        makeDocument(files);
    } catch (const ProgramError& e) {
        RemoveMailFiles(files, SequenceCount());
        return reportFailure(e.message());
    } catch (const std::exception& e) {
        RemoveMailFiles(files, SequenceCount());
        return reportFailure(QString::fromLocal8Bit(e.what()));
    }
    // HTML is never chosen off the SMTP route, so only the PDF or the play file is handed over
    // here.
    const QString file = files.format == MailFormat::Pdf ? files.document : files.playFile;
    QString error;
    // The file stays in the private temporary folder while the mail program reads it; that
    // folder goes when the program ends.
    if (!OpenInMailClient(subjectEdit->text().trimmed(), file, error)) {
        // Files are removed only when the mail program could not be opened; after a successful
        // open they stay for the mail program.
        RemoveMailFiles(files, SequenceCount());
        return reportFailure(error);
    }
    raise();
    letEventsThrough();
    return true;
}

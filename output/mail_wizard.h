#pragma once
// The "Send mail" wizard: sends the current play as a play file, a PDF or an HTML page with
// its pictures, through the mail server of the settings or the desktop's mail client.
#include "output/mail_composition.h"
#include "platform/form.h"

#include <functional>

class AddressBook;
class MailFailureNotice;
class PasswordDialog;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;

// How the wizard has a PDF or an HTML page made in the temporary folder: the export writes
// the document, its pictures and its plain-text copy under the names of the files (an HTML
// page starting with the mail's text), and raises an error when it cannot.
// The page header shows the logo (none when empty).
using MailDocumentExport =
    std::function<void(const MailFiles& files, const QString& messageText, const QString& logoFile)>;

class MailWizard : public Form {
    Q_OBJECT
public:
    explicit MailWizard(QWidget* parent = nullptr);
    ~MailWizard() override;

    // The program sets the export at start-up; without it the wizard offers only the play
    // file, which it writes itself.
    void setDocumentExport(MailDocumentExport exporter) { documentExport_ = std::move(exporter); }

    // The main window's entry point: the logo of the pages and documents it sends; opens the
    // wizard modally.
    int Execute(const QString& LogoFile);

    // The page shown: 1 (formats) or 3 (recipients).
    int page() const { return page_; }

    void FormShow();
    void ShowPage();
    void onBackClicked();
    void onNextClicked();
    void onSendClicked();
    void onFormatClicked();
    void onImageFormatClicked();
    void onToAddressesClicked();
    void onCcAddressesClicked();
    bool AllOk();
    bool SendMail();
    bool SendMapiMail();

    QGroupBox* formatGroup = nullptr; // "File format attachment"
    QGroupBox* imageFormatGroup = nullptr; // "File format images", never shown
    QGroupBox* recipientsGroup = nullptr; // "Recipients"
    QPlainTextEdit* messageEdit = nullptr;
    QPlainTextEdit* imageFormatNotes = nullptr;
    QPlainTextEdit* formatNotes = nullptr;
    QRadioButton* kdzButton = nullptr;
    QRadioButton* htmlButton = nullptr;
    QRadioButton* pdfButton = nullptr;
    QCheckBox* animationCheck = nullptr;
    QRadioButton* pngButton = nullptr;
    QRadioButton* jpegButton = nullptr;
    QLabel* qualityLabel = nullptr;
    QSlider* qualitySlider = nullptr;
    QLineEdit* toEdit = nullptr;
    QLineEdit* subjectEdit = nullptr;
    QLineEdit* ccEdit = nullptr;
    QPushButton* toAddressesButton = nullptr;
    QPushButton* ccAddressesButton = nullptr;
    QPushButton* backButton = nullptr;
    QPushButton* nextButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;
    QPushButton* sendButton = nullptr;
    QProgressBar* sendProgress = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    MailFormat selectedFormat() const;
    void lockForSend(bool locked);
    void editAddressList(QLineEdit* edit);
    void makeDocument(const MailFiles& files);
    bool reportFailure(const QString& reason);

    // The windows the wizard opens, its children.
    AddressBook* addressBook_ = nullptr;
    MailFailureNotice* failureNotice_ = nullptr;
    PasswordDialog* passwordDialog_ = nullptr;
    MailDocumentExport documentExport_;
    QString logoFile_;
    int page_ = 1;
    int previousPage_ = 2; // the page "<  Back" returns to
    QString route_; // "SMTP" when a mail server is set
};

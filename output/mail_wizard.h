#pragma once
// The "Send mail" wizard: sends the current play as a play file, a PDF or an HTML page with
// its pictures, through the mail server of the settings or the desktop's mail client.
#include "output/mail_composition.h"
#include "platform/form.h"

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;

// The page shown (1 or 3), the page "<  Back" returns to, and "SMTP" when a server is set.
extern int MailPage;
extern int MailPreviousPage;
extern QString MailRoute;

// How the wizard has a PDF or an HTML page made in the temporary folder: the export writes
// the document, its pictures and its plain-text copy under the names of the files, and raises
// an error when it cannot. The program sets it at start-up; without it the wizard offers only
// the play file, which it writes itself.
using MailDocumentExport = std::function<void(const MailFiles& files)>;
void SetMailDocumentExport(MailDocumentExport exporter);

class MailWizard : public Form {
    Q_OBJECT
public:
    explicit MailWizard(QWidget* parent = nullptr);
    ~MailWizard() override;

    void FormShow();
    void ShowPage();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn5Click();
    void RadioButton2Click();
    void RadioButton5Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    bool AllOk();
    bool Sendmail();
    bool SendMapiMail();

    QGroupBox* GroupBox1 = nullptr; // "File format attachment"
    QGroupBox* GroupBox2 = nullptr; // "File format images", never shown
    QGroupBox* GroupBox3 = nullptr; // "Recipients"
    QPlainTextEdit* Memo1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QPlainTextEdit* Memo3 = nullptr;
    QRadioButton* RadioButton1 = nullptr; // KDZ
    QRadioButton* RadioButton2 = nullptr; // HTML
    QRadioButton* RadioButton3 = nullptr; // PDF
    QCheckBox* CheckBox1 = nullptr;       // Animation
    QRadioButton* RadioButton4 = nullptr; // PNG
    QRadioButton* RadioButton5 = nullptr; // JPEG
    QLabel* Label6 = nullptr;             // Quality:
    QSlider* TrackBar1 = nullptr;
    QLineEdit* Edit1 = nullptr; // To
    QLineEdit* Edit2 = nullptr; // Subject
    QLineEdit* Edit3 = nullptr; // Cc
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* SpeedButton2 = nullptr;
    QPushButton* BitBtn1 = nullptr; // <  Back
    QPushButton* BitBtn2 = nullptr; // Next  >
    QPushButton* BitBtn3 = nullptr; // Cancel
    QPushButton* BitBtn4 = nullptr; // &Help
    QPushButton* BitBtn5 = nullptr; // Send
    QProgressBar* ProgressBar1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    MailFormat selectedFormat() const;
    void lockForSend(bool locked);
    void editAddressList(QLineEdit* edit);
    void makeDocument(const MailFiles& files);
    bool reportFailure(const QString& reason);
};

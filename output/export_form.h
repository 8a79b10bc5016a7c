#pragma once
// What the two export windows share: the HTML and PDF tabs with their options kept in the
// settings store, and the export itself: the save dialog in the tab's last folder, the
// overwrite question, the check that the file can be written (with the offer of the documents
// folder), the export with its progress and Cancel, the settings written afterwards and the
// result opened when asked. The category window and the play-list window differ in their
// plays, titles, settings keys and a few controls.
#include "output/export_request.h"
#include "output/html_pages.h"
#include "output/pdf_export.h"
#include "platform/form.h"
#include "platform/report_system.h"

#include <memory>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;
class QSpinBox;
class QTabWidget;

// The settings keys of one export window's options; an empty key has no control.
struct ExportSettingKeys {
    QString HtmlFolder, OnePage, Contents, Header, Plain, Browser, Width;
    QString PdfFolder, PdfContents, PdfHeader, PdfCategoryNewPage, PdfNewPage, PdfPlain, PdfFonts, PdfReader,
        PdfImage;
};

class ExportForm : public Form {
    Q_OBJECT
public:
    QTabWidget* pages = nullptr;
    QWidget* htmlPage = nullptr;
    QWidget* pdfPage = nullptr;
    // HTML
    QCheckBox* onePageCheck = nullptr;
    QCheckBox* htmlContentsCheck = nullptr;
    QCheckBox* htmlHeaderCheck = nullptr;
    QCheckBox* htmlPlainTextCheck = nullptr;
    QLabel* widthLabel = nullptr;
    QSpinBox* pageWidthSpin = nullptr;
    QCheckBox* htmlBrowserCheck = nullptr;
    QProgressBar* progressBar = nullptr;
    // PDF
    QCheckBox* pdfContentsCheck = nullptr;
    QCheckBox* pdfHeaderCheck = nullptr;
    QCheckBox* categoryNewPageCheck = nullptr; // play list only
    QCheckBox* playNewPageCheck = nullptr;
    QCheckBox* pdfPlainTextCheck = nullptr;
    QCheckBox* includeFontsCheck = nullptr;
    QSlider* imageQualitySlider = nullptr;
    QCheckBox* pdfReaderCheck = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;

    ReportSystem reportSystem;

    void FormShow();
    void onOkClicked();
    void onCancelClicked();
    void onHelpClicked();
    void onOnePageClicked();
    void disableButtons();
    void enableButtons();
    // The rules by which one control enables others.
    virtual void ApplyEnablingRules();

    // The options as the writers take them.
    HtmlExportOptions HtmlOptions() const;
    PdfExportOptions PdfOptions() const;

    // The logo of the page headers, which the main window hands in (Execute sets it; tests
    // may set it themselves); none when empty.
    void SetLogoFile(const QString& file) { logoFile_ = file; }

protected:
    ExportForm(QWidget* parent, const QString& name, const ExportSettingKeys& keys, bool categoryNewPageBox);

    virtual QList<PrintPlay> Plays() const = 0;
    virtual HtmlScope Scope() const = 0;
    virtual QString DialogTitle() const = 0;
    // The text the proposed file name is made from.
    virtual QString BaseName() const = 0;
    virtual QString ListTitle() const { return QString(); }
    virtual QString PdfDocumentTitle() const = 0;
    virtual QString HelpTopic(const QWidget* tab) const = 0;

    // What a tab's export writes: the save dialog's filter and extension, the settings key
    // of its last folder, whether the proposed name keeps its blanks and whether it makes
    // pictures (their format then comes from the settings).
    struct TabOutput {
        QString filter;
        QString extension;
        QString folderKey;
        bool keepBlanks = false;
        bool pictures = false;
    };
    virtual TabOutput OutputOf(const QWidget* tab) const;
    // Runs the tab's export into the file; true when the result is to be opened. Raises
    // ExportCancelled when the user stopped it.
    virtual bool RunTabExport(QWidget* tab, const QString& file);
    virtual void WriteTabSettings(QWidget* tab, const QString& folder);
    // Progress on the bar, with the window's Cancel stopping the export.
    ExportProgress* WindowProgressOf(QProgressBar* bar);

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    // The file to write, asked until one can be written; empty when the user cancelled or
    // refused to overwrite (Overwrite refused then says which).
    QString chooseFile(const TabOutput& output, bool& overwriteRefused);
    // The check boxes of a tab with their settings keys.
    QList<std::pair<QCheckBox*, QString>> flagSettings(bool htmlTab) const;
    void readSettings();
    void writeSettings(bool htmlTab, const QString& folder);

    ExportSettingKeys keys_;
    // Read from the settings before each export that writes pictures.
    ExportPictureFormat pictureFormat_;
    QString logoFile_;
    bool exporting_ = false;
    bool cancelRequested_ = false;
    std::unique_ptr<ExportProgress> progress_;
};

// Whether a file can be written there without harming an existing one: an existing file is
// opened for appending, a new one made and removed again, and the folder must take the new
// file written beside it.
bool ExportFileWritable(const QString& file);

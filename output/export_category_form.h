#pragma once
// The window that exports the current play ("Export Play") or its whole category ("Export
// Category") as HTML pages or a PDF document, and the current play as an animated GIF, alone
// or within a page.
#include "output/export_form.h"

class QRadioButton;
class FlashExportTab;

// 1 when the window exports the whole current category, 0 for the current play; the main
// window sets it before it shows the window, the mail wizard clears it.
extern int ExportWholeCategory;

class ExportCategoryForm : public ExportForm {
    Q_OBJECT
public:
    explicit ExportCategoryForm(QWidget* parent = nullptr);

    QWidget* GifTab = nullptr;
    QCheckBox* GifTransCheckbox = nullptr;
    QRadioButton* GifLoopRadioButton = nullptr;
    QRadioButton* GifTimesRadiobutton = nullptr;
    QSpinBox* GifLoopUpdown = nullptr;
    QCheckBox* GifHtmlCheckbox = nullptr;
    QSpinBox* GifFirstFrameUpdown = nullptr;
    QSpinBox* GifNormalFrameUpdown = nullptr;
    QSpinBox* GifSketchFrameUpdown = nullptr;
    QSpinBox* GifLastFrameUpdown = nullptr;
    QCheckBox* HeaderGifHtmlCheckbox = nullptr;
    QCheckBox* PlainHtmlGifCheckbox = nullptr;
    QSpinBox* HtmlGifWidthUpdown = nullptr;
    QCheckBox* GifBrowserCheckbox = nullptr;
    FlashExportTab* FlashTab = nullptr;

    // The loop count only while "Play  " is chosen; the page settings only within a page.
    void GifLoopRadioButtonClick();
    void GifHtmlCheckboxClick();
    void ApplyEnablingRules() override;

    // The main window's entry point for "&Play..." (ExportWholeCategory 0) and "&Category..."
    // (1): the play its play type, category and play name boxes show; opens the window modally.
    int Execute(const QString& Playtype, const QString& Category, const QString& Drillname);
    // The play the boxes show (Execute sets it; tests may set it themselves).
    void SetCurrentPlay(const QString& Playtype, const QString& Category, const QString& Drillname);

    // Caption and the controls of the scope: a single play hides the contents and one-page
    // boxes and the PDF's page-per-play box.
    void FormShow();

protected:
    QList<PrintPlay> Plays() const override;
    HtmlScope Scope() const override;
    QString DialogTitle() const override;
    QString BaseName() const override;
    QString PdfDocumentTitle() const override { return BaseName(); }
    QString HelpTopic(const QWidget* tab) const override;
    TabOutput OutputOf(const QWidget* tab) const override;
    bool RunTabExport(QWidget* tab, const QString& file) override;
    void WriteTabSettings(QWidget* tab, const QString& folder) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildGifTab();
    void buildFlashTab();
    void readGifSettings();
    // The GIF tab's options in AnimationSettings.
    void fillAnimationSettings() const;
    QList<QWidget*> gifPageControls() const;

    bool wholeCategory() const { return ExportWholeCategory != 0; }

    PrintPlay current_;
};

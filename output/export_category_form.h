#pragma once
// The window that exports the current play ("Export Play") or its whole category ("Export
// Category") as HTML pages or a PDF document, and the current play as an animated GIF, alone
// or within a page.
#include "output/export_form.h"

struct AnimationSettings;
class QRadioButton;
class FlashExportTab;

class ExportCategoryForm : public ExportForm {
    Q_OBJECT
public:
    explicit ExportCategoryForm(QWidget* parent = nullptr);

    QWidget* gifPage = nullptr;
    QCheckBox* gifTransparentCheck = nullptr;
    QRadioButton* gifLoopButton = nullptr;
    QRadioButton* gifTimesButton = nullptr;
    QSpinBox* gifLoopSpin = nullptr;
    QCheckBox* gifHtmlCheck = nullptr;
    QSpinBox* gifFirstFrameSpin = nullptr;
    QSpinBox* gifNormalFrameSpin = nullptr;
    QSpinBox* gifSketchFrameSpin = nullptr;
    QSpinBox* gifLastFrameSpin = nullptr;
    QCheckBox* gifHeaderCheck = nullptr;
    QCheckBox* gifPlainTextCheck = nullptr;
    QSpinBox* gifPageWidthSpin = nullptr;
    QCheckBox* gifBrowserCheck = nullptr;
    FlashExportTab* flashPage = nullptr;

    // The loop count only while "Play  " is chosen; the page settings only within a page.
    void GifLoopRadioButtonClick();
    void GifHtmlCheckboxClick();
    void ApplyEnablingRules() override;

    // The main window's entry point for "&Play..." and "&Category..." (WholeCategory): the play
    // its play type, category and play name boxes show; opens the window modally.
    int Execute(const QString& Playtype, const QString& Category, const QString& Drillname, bool WholeCategory,
                const QString& LogoFile);
    // Whether the window exports the whole current category or the current play (Execute sets
    // it; tests may set it themselves).
    void SetWholeCategory(bool on) { wholeCategory_ = on; }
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
    // The GIF tab's options as the settings of the animation export.
    AnimationSettings gifAnimationSettings() const;
    QList<QWidget*> gifPageControls() const;

    bool wholeCategory() const { return wholeCategory_; }

    PrintPlay current_;
    bool wholeCategory_ = false;
};

#pragma once
// What the two print windows share: the options with their enabling rules, kept in the
// settings store between runs, and the print job that runs the report system once or twice
// (a first pass into a scratch file to learn the contents page's numbers) to the printer or
// the preview. The play print and the play-list print differ in their plays, their settings
// keys and a few controls.
#include "output/print_layouts.h"
#include "platform/form.h"
#include "platform/report_system.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;

// The settings keys of one print window's options.
struct PrintSettingKeys {
    QString Preview, ListOnly, ShowHeader, Contents, CategoryNewPage, PlayNewPage, Newspaper, Columns, NoText,
        HidePlayName, ImageQuality;
};

class PrintForm : public Form {
    Q_OBJECT
public:
    QGroupBox* printGroup = nullptr;
    QCheckBox* previewCheck = nullptr;
    QCheckBox* listOnlyCheck = nullptr;
    QCheckBox* headerCheck = nullptr;
    QCheckBox* contentsCheck = nullptr;
    QLineEdit* headerEdit = nullptr;
    QCheckBox* categoryNewPageCheck = nullptr;
    QCheckBox* playNewPageCheck = nullptr;
    QCheckBox* newspaperCheck = nullptr;
    QRadioButton* rowsButton = nullptr;
    QRadioButton* columnsButton = nullptr;
    QLineEdit* columnsEdit = nullptr; // number of columns
    QSpinBox* columnsSpin = nullptr;
    QCheckBox* noTextCheck = nullptr;
    QCheckBox* hidePlayNameCheck = nullptr;
    QLabel* qualityLabel = nullptr;
    QLabel* lowLabel = nullptr;
    QLabel* highLabel = nullptr;
    QSlider* qualitySlider = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* setupButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;

    ReportSystem reportSystem;

    void FormShow();
    void FormClose();
    void FormKeyDown(int key);
    void onOkClicked();
    void onCancelClicked();
    void onHelpClicked();
    void onSetupClicked();
    void ListOnlyBoxClick();
    void onContentsClicked();
    void NewsPaperCheckBoxClick();
    void onColumnsChanged();
    void onColumnsEditLeft();
    void EnablePrintButtons();
    void DisablePrintButtons();
    // One run of the report system, without its options dialog.
    void PrintList();
    void onBeforePrint();
    void onPrint(ReportCanvas& report);

    // The options as the layouts take them.
    PrintSettings CurrentSettings() const;

    // The logo of the page headers, which the main window hands in (Execute sets it; tests
    // may set it themselves); none when empty.
    void SetLogoFile(const QString& file) { logoFile_ = file; }
    // The state of the pages of the last print.
    const PageState& pageState() const { return page_; }

protected:
    PrintForm(QWidget* parent, const QString& caption, const PrintSettingKeys& keys, const QString& helpTopic);

    // The plays to print, in order.
    virtual QList<PrintPlay> PlaysInScope() const = 0;
    // The first page header's title when there is no contents page.
    virtual QString FirstHeaderTitle() const = 0;
    // "Start each play on a new page" is offered only where a print holds several plays.
    virtual bool SeveralPlays() const { return true; }
    virtual void ReadHeaderText() {}
    virtual void WriteHeaderText() {}
    virtual double ContentsEntryGap() const { return 0.3; }
    // The title of the print job and of the list-only contents page.
    virtual QString ReportTitleText() const;
    // The controls only one of the windows has, for the enabling rules.
    virtual QList<QWidget*> ExtraControls() const { return {}; }

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public:
    void done(int result) override;

private:
    bool TestPrinter();
    void ApplyEnablingRules();
    void SetColumnMaximum(int maximum);
    QList<QWidget*> AllControls() const;

    PrintSettingKeys keys_;
    QString helpTopic_;
    QString logoFile_;
    PageState page_;
};

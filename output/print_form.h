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
    QGroupBox* PrintGroup = nullptr;
    QCheckBox* PreviewBox = nullptr;
    QCheckBox* ListOnlyBox = nullptr;
    QCheckBox* HeaderCheckBox1 = nullptr;
    QCheckBox* ContentsCheckBox1 = nullptr;
    QLineEdit* HeaderEdit = nullptr;
    QCheckBox* NewPageCatCheckBox1 = nullptr;
    QCheckBox* NewPageCheckBox1 = nullptr;
    QCheckBox* NewsPaperCheckBox = nullptr;
    QRadioButton* RadioButton1 = nullptr; // Rows
    QRadioButton* RadioButton2 = nullptr; // Columns
    QLineEdit* Edit1 = nullptr;           // number of columns
    QSpinBox* UpDown1 = nullptr;
    QCheckBox* NoTextBox = nullptr;
    QCheckBox* HidePlayNameTextCheckBox = nullptr;
    QLabel* QualityLabel = nullptr;
    QLabel* LowLabel = nullptr;
    QLabel* HighLabel = nullptr;
    QSlider* TrackBar1 = nullptr;
    QPushButton* BitBtn1 = nullptr; // OK
    QPushButton* BitBtn5 = nullptr; // Setup
    QPushButton* BitBtn2 = nullptr; // Cancel
    QPushButton* BitBtn3 = nullptr; // Help

    ReportSystem RvSystem1;

    void FormShow();
    void FormClose();
    void FormKeyDown(int key);
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn5Click();
    void ListOnlyBoxClick();
    void ContentsCheckBox1Click();
    void NewsPaperCheckBoxClick();
    void Edit1Change();
    void Edit1Exit();
    void EnablePrintButtons();
    void DisablePrintButtons();
    // One run of the report system, without its options dialog.
    void PrintList();
    void RvSystem1BeforePrint();
    void RvSystem1Print(ReportCanvas& report);

    // The options as the layouts take them.
    PrintSettings CurrentSettings() const;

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
};

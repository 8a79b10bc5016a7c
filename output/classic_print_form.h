#pragma once
// The classic print window ("Prepare print"): every shown sequence of the current play or its
// category becomes a row of the print basket (a table kept in a scratch file) with its picture,
// rendered at the chosen quality and converted to the chosen colour depth, and its text with
// the font sizes scaled; the basket is printed or previewed in one of six page layouts. With
// "Print" each page is a print job of its own. The print mode window chooses the colour depth.
#include "output/classic_layouts.h"
#include "output/play_loading.h"
#include "platform/dataset.h"
#include "platform/form.h"
#include "platform/report_system.h"

class QButtonGroup;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;

// The messages of a report run that failed.
extern const QString PrintFailedMessage;
extern const QString PreviewFailedMessage;

// What the conversion of a rendered picture does for a print mode and the picture's depth.
enum class PrintConversion { Copy, To24, To8, To4 };
PrintConversion ConversionFor(int Mode, int BitsPerPixel);

// The font size setting that leaves the sequence texts' sizes as they are.
constexpr int UnchangedFontSize = 10;

class PrintModeDialog : public Form {
    Q_OBJECT
public:
    explicit PrintModeDialog(QWidget* parent = nullptr);
    QRadioButton* modeButtons[4] = {};
    QPushButton* okButton = nullptr;
    void FormShow();

    // 1 screen depth, 2 24-bit, 3 8-bit, 4 4-bit; a click on a mode holds at once.
    int mode() const { return mode_; }
    void setMode(int mode) { mode_ = mode; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int mode_ = 1;
};

class ClassicPrintForm : public Form {
    Q_OBJECT
public:
    explicit ClassicPrintForm(QWidget* parent = nullptr);

    QRadioButton* currentPlayButton = nullptr;
    QRadioButton* categoryButton = nullptr;
    QRadioButton* allPlaysButton = nullptr; // never shown
    QRadioButton* printButton = nullptr;
    QRadioButton* previewButton = nullptr;
    QRadioButton* a4Button = nullptr;
    QRadioButton* letterButton = nullptr;
    QRadioButton* rowsButton = nullptr;
    QRadioButton* columnsButton = nullptr;
    QRadioButton* fullPageButton = nullptr;
    QSlider* fontSizeSlider = nullptr;
    QSlider* qualitySlider = nullptr;
    QLineEdit* headerTextEdit = nullptr;
    QLineEdit* categoryDisplay = nullptr;
    QLineEdit* playNameDisplay = nullptr;
    QLineEdit* sequenceDisplay = nullptr;
    QProgressBar* progressBar = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* setupButton = nullptr;
    QPushButton* modeButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;

    ClientDataSet basket; // the print basket
    ClientDataSet headerTable;
    ReportSystem reportSystem;
    PrintModeDialog* modeDialog = nullptr; // a child of the window

    // The colour depth of the pictures (see PrintModeDialog::mode); read from the settings
    // when the window shows, chosen with "Mode" and stored when it closes.
    int printMode() const { return printMode_; }
    void setPrintMode(int mode) { printMode_ = mode; }

    // The main window's entry point: the play its boxes show; opens the window modally.
    int Execute(const QString& Playtype, const QString& Category, const QString& Drillname, const QString& LogoFile);
    // The logo of the page headers, which the main window hands in (Execute sets it; tests
    // may set it themselves); none when empty.
    void SetLogoFile(const QString& file) { logoFile_ = file; }
    const QString& logoFile() const { return logoFile_; }
    void SetCurrentPlay(const QString& Playtype, const QString& Category, const QString& Drillname);
    // The main window's "Printer Setup..." command: true when the user confirmed the printer
    // set-up (the printer is then set to portrait), false when cancelled or without a printer.
    bool PrinterSetup(QWidget* owner);

    void FormShow();
    void FormClose();
    void onOkClicked();
    void onModeClicked();
    void onSetupClicked();
    void ScopeClick();
    void OutputClick();
    void LayoutClick(QRadioButton* clicked);
    void onBeforePrint();

    void newBasket();
    void fillHeaderTable(const QString& HeaderText);
    // Renders the sequence's drawing, converts it by the print mode and puts it into the
    // basket row being inserted.
    void printPlay(const PrintPlay& play, int DrawingNr, int Sequence);
    void printPage();
    void printRows();
    void printFullPage();
    void printColumns();

    ClassicLayout CurrentLayout() const;
    ClassicPaper CurrentPaper() const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public:
    void done(int result) override;

private:
    void run(int PicturesPerPage);
    void openBasket();
    void setControlsEnabled(bool on);
    QList<ClassicRow> basketRows();
    ClassicHeader headerRow();
    void removeScratchPictures();
    // Deletes the basket's scratch file.
    void removeBasket();

    // The basket's scratch file: "printbask.xml" in the temporary folder.
    static QString basketFile();

    PrintPlay current_;
    bool running_ = false;
    int printMode_ = 1;
    QString logoFile_;
    int pageNumber_ = 1; // the page the next basket row goes on
};


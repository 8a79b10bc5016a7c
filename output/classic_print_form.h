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

// The basket's scratch file ("printbask.xml" in the temporary folder); set at start-up.
extern QString PrintBasketFile;

// State of the classic print for the program's run.
extern int PrintMode;           // 1 screen depth, 2 24-bit, 3 8-bit, 4 4-bit
extern int PrintQuality;        // scale of the last picture
extern int PrintPageNumber;
extern int PrintImageCount;
extern int PrintSequenceNumber;
extern QString PrintPlaytype;
extern QString PrintCategory;
extern QString PrintDrillname;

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
    QRadioButton* RadioButtons[4] = {};
    QPushButton* Button1 = nullptr;
    void FormShow();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class ClassicPrintForm : public Form {
    Q_OBJECT
public:
    explicit ClassicPrintForm(QWidget* parent = nullptr);

    QRadioButton* CurrentPlayButton = nullptr;
    QRadioButton* CategoryButton = nullptr;
    QRadioButton* AllPlaysButton = nullptr; // never shown
    QRadioButton* PrintButton = nullptr;
    QRadioButton* PreviewButton = nullptr;
    QRadioButton* A4Button = nullptr;
    QRadioButton* LetterButton = nullptr;
    QRadioButton* RowsButton = nullptr;
    QRadioButton* ColumnsButton = nullptr;
    QRadioButton* FullPageButton = nullptr;
    QSlider* FontSizeBar = nullptr;
    QSlider* QualityBar = nullptr;
    QLineEdit* HeaderTextEdit = nullptr;
    QLineEdit* CategoryDisplay = nullptr;
    QLineEdit* PlayNameDisplay = nullptr;
    QLineEdit* SequenceDisplay = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* BitBtn1 = nullptr; // OK
    QPushButton* BitBtn5 = nullptr; // Setup
    QPushButton* BitBtn4 = nullptr; // Mode
    QPushButton* BitBtn2 = nullptr; // Cancel
    QPushButton* BitBtn3 = nullptr; // Help

    ClientDataSet ClientDataSet1; // the print basket
    ClientDataSet HeaderDataSet1;
    ReportSystem RvSystem1;
    PrintModeDialog* PrintModeForm = nullptr;

    // The main window's entry point: the play its boxes show; opens the window modally.
    int Execute(const QString& Playtype, const QString& Category, const QString& Drillname);
    void SetCurrentPlay(const QString& Playtype, const QString& Category, const QString& Drillname);
    // The main window's "Printer Setup..." command: true when the user confirmed the printer
    // set-up (the printer is then set to portrait), false when cancelled or without a printer.
    bool PrinterSetup(QWidget* owner);

    void FormShow();
    void FormClose();
    void BitBtn1Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void ScopeClick();
    void OutputClick();
    void LayoutClick(QRadioButton* clicked);
    void RvSystem1BeforePrint();

    void new_set();
    void fillheaderdataset(const QString& HeaderText);
    // Renders the sequence's drawing, converts it by the print mode and puts it into the
    // basket row being inserted.
    void Printplay(int DrawingNr, int Sequence);
    void Printpage();
    void printrows();
    void printfullpage();
    void printcolumns();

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

    PrintPlay current_;
    bool running_ = false;
};

extern PrintModeDialog* thePrintModeDialog;

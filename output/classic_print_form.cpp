#include "output/classic_print_form.h"

#include "data/folders.h"
#include "data/part_rows.h"
#include "data/settings_store.h"
#include "drawing/bitmap_converters.h"
#include "drawing/offscreen_renderer.h"
#include "output/common_print.h"
#include "output/font_resize.h"
#include "output/help_topics.h"
#include "output/play_loading.h"
#include "platform/datapacket_file.h"
#include "platform/file_bytes.h"
#include "platform/images.h"
#include "platform/message_dlg.h"
#include "platform/dialog_controls.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QVBoxLayout>

QString PrintBasketFile;
int PrintMode = 1;
int PrintQuality = 1;
int PrintPageNumber = 1;
int PrintImageCount = 0;
int PrintSequenceNumber = 0;
QString PrintPlaytype;
QString PrintCategory;
QString PrintDrillname;
TForm3* Form3 = nullptr;
TForm20* Form20 = nullptr;

const QString PrintFailedMessage = "Printing failed.\r\rPlease check your printer and printer settings";
const QString PreviewFailedMessage = "Preview failed.\r\rPlease check your printer and printer settings\r\r"
                                     "If you changed the default logo\rmake sure its size is 261x178 pixels";

namespace {

constexpr int UnchangedFontSize = 10;
constexpr int HeaderTextLength = 15;
constexpr int BitsPerPixelOffset = 28;
constexpr int BitmapHeaderBytes = 54;
const QString BasketName = "printbask.xml";

const FieldDefList BasketFields{
    {"Playtype", FieldType::Text, 25, true}, {"Category", FieldType::Text, 25, true},
    {"Drillname", FieldType::Text, 50, true}, {"Sequence", FieldType::Integer, 0, true},
    {"Pagenr", FieldType::Integer, 0, false}, {"Drawingnr", FieldType::Integer, 0, true},
    {"Text", FieldType::Memo, 0, false}, {"Image", FieldType::Picture, 0, false},
};
const QString BasketKey = "Playtype;Category;Drillname;Sequence";

QString basketFile()
{
    return PrintBasketFile.isEmpty() ? TempDir + BasketName : PrintBasketFile;
}

// The depth a picture has on this screen: what a bitmap saved "as the screen shows it" gets.
int screenBitsPerPixel()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen && screen->depth() < 32 ? 24 : 32;
}

QRadioButton* addRadio(QGroupBox* group, QButtonGroup* buttons, const QString& caption)
{
    auto* button = new QRadioButton(caption, group);
    buttons->addButton(button);
    group->layout()->addWidget(button);
    return button;
}

QGroupBox* radioGroup(QWidget* parent, const QString& title)
{
    auto* group = new QGroupBox(title, parent);
    new QVBoxLayout(group);
    return group;
}

} // namespace

PrintConversion ConversionFor(int Mode, int BitsPerPixel)
{
    switch (Mode) {
    case 2:
        return BitsPerPixel == 16 || BitsPerPixel == 32 ? PrintConversion::To24 : PrintConversion::Copy;
    case 3:
        return BitsPerPixel == 8 || BitsPerPixel == 24 || BitsPerPixel == 32 ? PrintConversion::To8
                                                                             : PrintConversion::Copy;
    case 4:
        return BitsPerPixel == 16 || BitsPerPixel == 24 || BitsPerPixel == 32 ? PrintConversion::To4
                                                                              : PrintConversion::Copy;
    default:
        return PrintConversion::Copy;
    }
}

TForm20::TForm20(QWidget* parent) : TForm(parent)
{
    setObjectName("Form20");
    setWindowTitle("Choose printmode");
    auto* layout = new QVBoxLayout(this);
    const char* hints[] = {"Images will be printed in default color depth", "Images will be printed in 24bit color depth",
                           "Images will be printed in 8bit color depth", "Images will be printed in 4bit color depth"};
    for (int i = 0; i < 4; ++i) {
        RadioButtons[i] = new QRadioButton(QString("Printmode %1").arg(i + 1), this);
        RadioButtons[i]->setToolTip(hints[i]);
        layout->addWidget(RadioButtons[i]);
        // The choice holds at once, however the window is closed.
        connect(RadioButtons[i], &QRadioButton::clicked, this, [i] { PrintMode = i + 1; });
    }
    Button1 = new QPushButton("OK", this);
    layout->addWidget(Button1);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

void TForm20::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    FormShow();
}

void TForm20::FormShow()
{
    if (PrintMode >= 1 && PrintMode <= 4)
        RadioButtons[PrintMode - 1]->setChecked(true);
    Button1->setFocus();
}

void TForm20::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        ShowHelpTopic("printmode");
        return;
    }
    TForm::keyPressEvent(event);
}

TForm3::TForm3(QWidget* parent) : TForm(parent)
{
    setObjectName("Form3");
    setWindowTitle("Prepare print");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* main = new QVBoxLayout(this);
    auto* groups = new QHBoxLayout;
    main->addLayout(groups);

    QGroupBox* scope = radioGroup(this, "Print");
    auto* scopeButtons = new QButtonGroup(this);
    CurrentPlayButton = addRadio(scope, scopeButtons, "Current play");
    CategoryButton = addRadio(scope, scopeButtons, "Category");
    AllPlaysButton = addRadio(scope, scopeButtons, "All plays");
    AllPlaysButton->hide();
    CurrentPlayButton->setChecked(true);
    QGroupBox* output = radioGroup(this, "Output");
    auto* outputButtons = new QButtonGroup(this);
    PrintButton = addRadio(output, outputButtons, "Print");
    PreviewButton = addRadio(output, outputButtons, "Preview");
    QGroupBox* paper = radioGroup(this, "Paper");
    auto* paperButtons = new QButtonGroup(this);
    A4Button = addRadio(paper, paperButtons, "A4");
    LetterButton = addRadio(paper, paperButtons, "Letter");
    A4Button->setChecked(true);
    QGroupBox* layout = radioGroup(this, "Layout");
    auto* layoutButtons = new QButtonGroup(this);
    RowsButton = addRadio(layout, layoutButtons, "Rows");
    ColumnsButton = addRadio(layout, layoutButtons, "Columns");
    FullPageButton = addRadio(layout, layoutButtons, "Full page");
    RowsButton->setChecked(true);
    for (QGroupBox* group : {scope, output, paper, layout})
        groups->addWidget(group);

    auto* settings = new QGridLayout;
    FontSizeBar = new QSlider(Qt::Horizontal, this);
    FontSizeBar->setRange(7, 14);
    FontSizeBar->setValue(UnchangedFontSize);
    QualityBar = new QSlider(Qt::Horizontal, this);
    QualityBar->setRange(1, 4);
    QualityBar->setValue(2);
    HeaderTextEdit = new QLineEdit(this);
    // Typing stops at 15 characters, but a longer stored text (the other print window allows
    // more) is shown whole; the header row takes its first 15.
    HeaderTextEdit->installEventFilter(this);
    settings->addWidget(new QLabel("Font size", this), 0, 0);
    settings->addWidget(new QLabel("Small", this), 0, 1);
    settings->addWidget(FontSizeBar, 0, 2);
    settings->addWidget(new QLabel("Large", this), 0, 3);
    settings->addWidget(new QLabel("Image quality", this), 1, 0);
    settings->addWidget(new QLabel("Low", this), 1, 1);
    settings->addWidget(QualityBar, 1, 2);
    settings->addWidget(new QLabel("High", this), 1, 3);
    settings->addWidget(new QLabel("Header text", this), 2, 0);
    settings->addWidget(HeaderTextEdit, 2, 1, 1, 3);
    CategoryDisplay = new QLineEdit(this);
    PlayNameDisplay = new QLineEdit(this);
    SequenceDisplay = new QLineEdit(this);
    int row = 3;
    for (auto [caption, display] : {std::pair{"Category", CategoryDisplay}, std::pair{"Play name", PlayNameDisplay},
                                    std::pair{"Sequence", SequenceDisplay}}) {
        display->setReadOnly(true);
        settings->addWidget(new QLabel(caption, this), row, 0);
        settings->addWidget(display, row++, 1, 1, 3);
    }
    ProgressBar1 = new QProgressBar(this);
    settings->addWidget(new QLabel("Progress", this), row, 0);
    settings->addWidget(ProgressBar1, row, 1, 1, 3);
    main->addLayout(settings);

    const QList<QPushButton*> buttons = AddButtonRow(this, main, {"OK", "Setup", "Mode", "Cancel", "&Help"});
    BitBtn1 = buttons[0];
    BitBtn5 = buttons[1];
    BitBtn4 = buttons[2];
    BitBtn2 = buttons[3];
    BitBtn3 = buttons[4];

    connect(BitBtn1, &QPushButton::clicked, this, &TForm3::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this, [] { ShowHelpTopic("printplay"); });
    connect(BitBtn4, &QPushButton::clicked, this, &TForm3::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TForm3::BitBtn5Click);
    connect(CurrentPlayButton, &QRadioButton::toggled, this, [this](bool on) { if (on) ScopeClick(); });
    connect(CategoryButton, &QRadioButton::toggled, this, [this](bool on) { if (on) ScopeClick(); });
    connect(PrintButton, &QRadioButton::toggled, this, [this](bool) { OutputClick(); });
    connect(PreviewButton, &QRadioButton::toggled, this, [this](bool) { OutputClick(); });
    for (QRadioButton* button : {RowsButton, ColumnsButton, FullPageButton, A4Button, LetterButton})
        connect(button, &QRadioButton::toggled, this, [this, button](bool on) { if (on) LayoutClick(button); });

    RvSystem1.statusText = "Generating page %p";
    RvSystem1.printStatusText = "Printing page %p";
    RvSystem1.statusTitle = "Report Status";
    RvSystem1.previewTitle = "Report Preview";
    RvSystem1.OnBeforePrint = [this] { RvSystem1BeforePrint(); };
    HeaderDataSet1.setName("HeaderDataSet1");
    HeaderDataSet1.CreateDataSet({{"Logo", FieldType::Picture, 0, false}, {"HeaderText", FieldType::Text, 15, false}});
    ClientDataSet1.setName("ClientDataSet1");
}

void TForm3::SetCurrentPlay(const QString& Playtype, const QString& Category, const QString& Drillname)
{
    current_ = {Playtype, Category, Drillname};
}

int TForm3::Execute(const QString& Playtype, const QString& Category, const QString& Drillname)
{
    SetCurrentPlay(Playtype, Category, Drillname);
    return ShowModal();
}

bool TForm3::PrinterSetup(QWidget* owner)
{
    try {
        if (!RvSystem1.SetupDialog(owner))
            return false;
        RvSystem1.Printer().setPageOrientation(QPageLayout::Portrait);
        return true;
    } catch (...) {
        return false;
    }
}

void TForm3::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    FormShow();
}

void TForm3::done(int result)
{
    if (running_)
        return; // the window has no close box while it prints; Esc waits for the run
    FormClose();
    TForm::done(result);
}

bool TForm3::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == HeaderTextEdit && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool typing = !key->text().isEmpty() && key->text().at(0).isPrint();
        if (typing && HeaderTextEdit->text().size() - HeaderTextEdit->selectedText().size() >= HeaderTextLength)
            return true;
    }
    return TForm::eventFilter(watched, event);
}

void TForm3::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        ShowHelpTopic("printplay");
        return;
    }
    TForm::keyPressEvent(event);
}

void TForm3::setControlsEnabled(bool on)
{
    for (QWidget* control :
         std::initializer_list<QWidget*>{BitBtn1, BitBtn5, BitBtn4, BitBtn2, BitBtn3, CurrentPlayButton, CategoryButton,
                                         PrintButton, PreviewButton, A4Button, LetterButton, RowsButton, ColumnsButton,
                                         FullPageButton, FontSizeBar, QualityBar})
        control->setEnabled(on);
}

void TForm3::FormShow()
{
    SetBitmapScratchFolder(TempDir);
    setControlsEnabled(true);
    BitBtn1->setFocus();
    PrintButton->setToolTip(PrinterInstalled() ? QString() : NoPrinterText);
    if (!PrinterInstalled()) {
        PreviewButton->setChecked(true);
        PrintButton->setEnabled(false);
        RvSystem1.allowPreviewPrint = false;
    }
    bool rows = false, fullPage = false, a4 = false;
    int fontSize = 0, quality = 0, mode = 0;
    QString headText;
    ReadPrintSettings(rows, fullPage, a4, fontSize, quality, mode, headText);
    (rows ? RowsButton : ColumnsButton)->setChecked(true);
    if (fullPage)
        FullPageButton->setChecked(true);
    (a4 ? A4Button : LetterButton)->setChecked(true);
    FontSizeBar->setValue(fontSize);
    QualityBar->setValue(quality);
    PrintMode = mode;
    HeaderTextEdit->setText(headText);
    ScopeClick();
    ProgressBar1->setValue(0);
    OutputClick();
}

void TForm3::FormClose()
{
    WritePrintSettings(RowsButton->isChecked(), FullPageButton->isChecked(), A4Button->isChecked(),
                       FontSizeBar->value(), QualityBar->value(), PrintMode, HeaderTextEdit->text());
    QFile::remove(basketFile());
}

void TForm3::ScopeClick()
{
    CategoryDisplay->setText(" " + current_.Category);
    PrintPlaytype = current_.Playtype;
    PrintCategory = current_.Category;
    if (CategoryButton->isChecked()) {
        PlayNameDisplay->setText(" ");
    } else {
        PlayNameDisplay->setText(" " + current_.Drillname);
        SequenceDisplay->setText(" 1");
    }
    PrintDrillname = current_.Drillname;
}

void TForm3::OutputClick()
{
    // The image quality only counts for paper: the preview shows scale 1.
    QualityBar->setEnabled(!PreviewButton->isChecked() && !running_);
}

void TForm3::LayoutClick(QRadioButton* clicked)
{
    const bool a4 = A4Button->isChecked();
    const bool rows = RowsButton->isChecked();
    if (clicked == RowsButton) {
        FontSizeBar->setEnabled(true);
        FontSizeBar->setValue(a4 ? 9 : 8);
    } else if (clicked == ColumnsButton) {
        FontSizeBar->setEnabled(true);
        FontSizeBar->setValue(10);
    } else if (clicked == FullPageButton) {
        FontSizeBar->setValue(8);
        FontSizeBar->setEnabled(false);
    } else if (clicked == A4Button) {
        FontSizeBar->setValue(rows ? 9 : 10);
    } else if (clicked == LetterButton) {
        FontSizeBar->setValue(rows ? 8 : 10);
    }
}

void TForm3::BitBtn4Click()
{
    if (!PrintModeForm)
        PrintModeForm = Form20 ? Form20 : new TForm20(this);
    PrintModeForm->ShowModal();
}

void TForm3::BitBtn5Click()
{
    try {
        RvSystem1.SetupDialog(this);
    } catch (...) {
        // The set-up's result and errors do not matter here.
    }
}

ClassicLayout TForm3::CurrentLayout() const
{
    if (FullPageButton->isChecked())
        return ClassicLayout::FullPage;
    return RowsButton->isChecked() ? ClassicLayout::Rows : ClassicLayout::Columns;
}

ClassicPaper TForm3::CurrentPaper() const
{
    return A4Button->isChecked() ? ClassicPaper::A4 : ClassicPaper::Letter;
}

void TForm3::fillheaderdataset(const QString& HeaderText)
{
    HeaderDataSet1.EmptyDataSet();
    HeaderDataSet1.Insert();
    HeaderDataSet1.FieldByName("HeaderText").setAsString(HeaderText);
    if (!LogoFile.isEmpty() && QFile::exists(LogoFile))
        HeaderDataSet1.FieldByName("Logo").setAsBytes(ReadFileBytes(LogoFile));
    HeaderDataSet1.Post();
}

void TForm3::new_set()
{
    const QString file = basketFile();
    QFile::remove(file);
    TClientDataSet empty;
    empty.setName("ClientDataSet1");
    empty.CreateDataSet(BasketFields);
    empty.setUniqueKey(BasketKey);
    SaveDatapacket(empty, file);
    openBasket();
}

void TForm3::openBasket()
{
    ClientDataSet1.CreateDataSet(BasketFields);
    ClientDataSet1.setUniqueKey(BasketKey);
    LoadDatapacket(ClientDataSet1, basketFile());
    ClientDataSet1.setIndexFieldNames(BasketKey);
}

void TForm3::Printplay(int DrawingNr, int Sequence)
{
    PrintQuality = PreviewButton->isChecked() ? 1 : QualityBar->value();
    Canvas picture(PrintQuality * 369, PrintQuality * 465);
    picture.pen.width = PrintQuality;
    bool done = false;
    TForm17().getimage(picture, PrintCategory, PrintDrillname, Sequence, PrintQuality, done);
    SaveBmp(picture.image(), TempBitmapFile, screenBitsPerPixel());

    const QByteArray head = ReadFileBytes(TempBitmapFile).left(BitmapHeaderBytes);
    int bits = head.size() > BitsPerPixelOffset ? quint8(head[BitsPerPixelOffset]) : 0;
    if (HasPluginCourt(DrawingNr))
        bits = 1; // a court pack's field keeps its own colours
    ConvertedBitmapFile = TempDir + "print2" + "~.bmp";
    switch (ConversionFor(PrintMode, bits)) {
    case PrintConversion::Copy:
        QFile::remove(ConvertedBitmapFile);
        if (!QFile::rename(TempBitmapFile, ConvertedBitmapFile))
            throw IoError(ConvertedBitmapFile, "could not be written");
        break;
    case PrintConversion::To24:
        bits == 16 ? Bmp16To24() : Bmp32To24();
        break;
    case PrintConversion::To8:
        bits == 8 ? Bmp8To8(DrawingNr) : bits == 24 ? Bmp24To8(DrawingNr) : Bmp32To8(DrawingNr);
        break;
    case PrintConversion::To4:
        bits == 16 ? Bmp16To4(DrawingNr) : bits == 24 ? Bmp24To4(DrawingNr) : Bmp32To4(DrawingNr);
        break;
    }
    ClientDataSet1.FieldByName("Image").setAsBytes(ReadFileBytes(ConvertedBitmapFile));
}

QList<ClassicRow> TForm3::basketRows()
{
    QList<ClassicRow> rows;
    auto copy = ClientDataSet1.CloneCursor();
    copy->setIndexFieldNames(BasketKey);
    for (copy->First(); !copy->Eof(); copy->Next()) {
        ClassicRow row;
        row.Playtype = copy->FieldByName("Playtype").AsString();
        row.Category = copy->FieldByName("Category").AsString();
        row.Drillname = copy->FieldByName("Drillname").AsString();
        row.Sequence = copy->FieldByName("Sequence").AsInteger();
        row.Pagenr = copy->FieldByName("Pagenr").AsInteger();
        row.Drawingnr = copy->FieldByName("Drawingnr").AsInteger();
        row.Text = copy->FieldByName("Text").AsString();
        const QByteArray image = copy->FieldByName("Image").AsBytes();
        if (!image.isEmpty())
            row.Image = DecodePicture(image, basketFile());
        rows.append(row);
    }
    return rows;
}

ClassicHeader TForm3::headerRow()
{
    ClassicHeader header;
    HeaderDataSet1.First();
    if (HeaderDataSet1.Eof())
        return header;
    header.HeaderText = HeaderDataSet1.FieldByName("HeaderText").AsString();
    const QByteArray logo = HeaderDataSet1.FieldByName("Logo").AsBytes();
    if (!logo.isEmpty())
        header.Logo = DecodePicture(logo, LogoFile);
    return header;
}

void TForm3::RvSystem1BeforePrint()
{
    if (!PrinterInstalled()) {
        PreviewButton->setChecked(true);
        PrintButton->setEnabled(false);
        RvSystem1.allowPreviewPrint = false;
        RvSystem1.noPrinterWidth = 8.5;
        RvSystem1.noPrinterHeight = 11.0;
    }
}

void TForm3::Printpage()
{
    const bool print = PrintButton->isChecked();
    RvSystem1.destination = print ? ReportDestination::Printer : ReportDestination::Preview;
    if (!print && !PrinterInstalled())
        LetterButton->setChecked(true);
    const ClassicLayout layout = CurrentLayout();
    const QSizeF paper = ClassicPaperSize(CurrentPaper());
    const int firstPage = print ? PrintPageNumber : 1;
    try {
        if (PrinterInstalled())
            RvSystem1.Printer().setPageSize(
                QPageSize(CurrentPaper() == ClassicPaper::A4 ? QPageSize::A4 : QPageSize::Letter));
        RvSystem1.noPrinterWidth = paper.width();
        RvSystem1.noPrinterHeight = paper.height();
        const QList<ClassicRow> rows = basketRows();
        const ClassicHeader header = headerRow();
        RvSystem1.OnPrint = [&](ReportCanvas& report) { PrintClassicReport(report, layout, rows, header, firstPage); };
        RvSystem1.Execute(this);
    } catch (const std::exception&) {
        MessageDlg(print ? PrintFailedMessage : PreviewFailedMessage, MsgDlgType::Warning, mbOK);
    }
    QApplication::processEvents();
}

void TForm3::printrows()
{
    run(3);
}

void TForm3::printfullpage()
{
    run(1);
}

void TForm3::printcolumns()
{
    run(2);
}

void TForm3::run(int PicturesPerPage)
{
    const bool print = PrintButton->isChecked();
    const bool fullPage = PicturesPerPage == 1;
    const QList<PrintPlay> plays =
        PlaysOfScope({PrintPlaytype, PrintCategory, PrintDrillname}, !CurrentPlayButton->isChecked());

    ProgressBar1->setMaximum(int(plays.size()));
    ProgressBar1->setValue(0);
    PrintImageCount = 0;
    PrintSequenceNumber = 0;
    PrintPageNumber = 1;
    const bool countPictures = print && CurrentPlayButton->isChecked();
    for (const PrintPlay& play : plays) {
        const QString& playtype = play.Playtype;
        const QString& category = play.Category;
        const QString& drillname = play.Drillname;
        const QList<ShownSequence> shown = LoadPlayForOutput(playtype, category, drillname);
        CategoryDisplay->setText(" " + category);
        PlayNameDisplay->setText(" " + drillname);
        PrintSequenceNumber = 0;
        if (countPictures)
            ProgressBar1->setMaximum(int(shown.size()));
        for (int k = 0; k < shown.size(); ++k) {
            const ShownSequence& sequence = shown[k];
            SequenceDisplay->setText(" " + QString::number(sequence.Sequence));
            ++PrintImageCount;
            ++PrintSequenceNumber;
            int pagenr = PrintPageNumber;
            if (!print && (fullPage || k + 1 < shown.size()))
                pagenr = PrintPageNumber - 1;
            ClientDataSet1.Insert();
            ClientDataSet1.FieldByName("Playtype").setAsString(playtype);
            ClientDataSet1.FieldByName("Category").setAsString(category);
            ClientDataSet1.FieldByName("Drillname").setAsString(drillname);
            ClientDataSet1.FieldByName("Sequence").setAsInteger(PrintSequenceNumber);
            ClientDataSet1.FieldByName("Pagenr").setAsInteger(pagenr);
            ClientDataSet1.FieldByName("Drawingnr").setAsInteger(sequence.Drawingnr);
            ClientDataSet1.FieldByName("Text").setAsString(
                FontSizeBar->value() != UnchangedFontSize ? ResizeFont(sequence.Text, FontSizeBar->value())
                                                          : sequence.Text);
            PrintCategory = category;
            PrintDrillname = drillname;
            Printplay(sequence.Drawingnr, sequence.Sequence);
            ClientDataSet1.Post();
            if (PrintImageCount % PicturesPerPage == 0) {
                if (print) {
                    Printpage();
                    new_set();
                }
                ++PrintPageNumber;
            }
            if (countPictures) {
                ProgressBar1->setValue(ProgressBar1->value() + 1);
                QApplication::processEvents();
            }
        }
        if (!countPictures)
            ProgressBar1->setValue(ProgressBar1->value() + 1);
        QApplication::processEvents();
    }
    if (print) {
        if (PrintImageCount % PicturesPerPage != 0)
            Printpage();
    } else {
        Printpage();
    }
    ClientDataSet1.EmptyDataSet();
    QFile::remove(basketFile());
    removeScratchPictures();
}

void TForm3::removeScratchPictures()
{
    QFile::remove(TempBitmapFile);
    QFile::remove(ConvertedBitmapFile);
}

void TForm3::BitBtn1Click()
{
    running_ = true;
    setControlsEnabled(false);
    try {
        fillheaderdataset(HeaderTextEdit->text());
        WritePrintSettings(RowsButton->isChecked(), FullPageButton->isChecked(), A4Button->isChecked(),
                           FontSizeBar->value(), QualityBar->value(), PrintMode, HeaderTextEdit->text());
        new_set();
        switch (CurrentLayout()) {
        case ClassicLayout::Rows: printrows(); break;
        case ClassicLayout::FullPage: printfullpage(); break;
        case ClassicLayout::Columns: printcolumns(); break;
        }
    } catch (const ProgramError& error) {
        MessageDlg(error.message(), MsgDlgType::Error, mbOK);
    }
    removeScratchPictures();
    running_ = false;
    accept();
}

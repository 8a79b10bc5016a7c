// The classic print's run: the print basket filled with each shown sequence's picture and text,
// then printed or previewed in the chosen layout.
#include "output/classic_print_form.h"

#include "data/folders.h"
#include "data/part_rows.h"
#include "data/program_state.h"
#include "data/settings_store.h"
#include "drawing/bitmap_converters.h"
#include "drawing/offscreen_renderer.h"
#include "output/common_print.h"
#include "output/font_resize.h"
#include "output/play_loading.h"
#include "platform/datapacket_file.h"
#include "platform/file_bytes.h"
#include "platform/images.h"
#include "platform/message_dlg.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>

namespace {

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
    return PrintBasketFile.isEmpty() ? State().folders.temp + BasketName : PrintBasketFile;
}

// The depth a picture has on this screen: what a bitmap saved "as the screen shows it" gets.
int screenBitsPerPixel()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen && screen->depth() < 32 ? 24 : 32;
}

} // namespace

void ClassicPrintForm::fillheaderdataset(const QString& HeaderText)
{
    HeaderDataSet1.EmptyDataSet();
    HeaderDataSet1.Insert();
    HeaderDataSet1.FieldByName("HeaderText").setAsString(HeaderText);
    if (!LogoFile.isEmpty() && QFile::exists(LogoFile))
        HeaderDataSet1.FieldByName("Logo").setAsBytes(ReadFileBytes(LogoFile));
    HeaderDataSet1.Post();
}

void ClassicPrintForm::new_set()
{
    const QString file = basketFile();
    QFile::remove(file);
    ClientDataSet empty;
    empty.setName("ClientDataSet1");
    empty.CreateDataSet(BasketFields);
    empty.setUniqueKey(BasketKey);
    SaveDatapacket(empty, file);
    openBasket();
}

void ClassicPrintForm::openBasket()
{
    ClientDataSet1.CreateDataSet(BasketFields);
    ClientDataSet1.setUniqueKey(BasketKey);
    LoadDatapacket(ClientDataSet1, basketFile());
    ClientDataSet1.setIndexFieldNames(BasketKey);
}

void ClassicPrintForm::Printplay(int DrawingNr, int Sequence)
{
    PrintQuality = PreviewButton->isChecked() ? 1 : QualityBar->value();
    Canvas picture(PrintQuality * 369, PrintQuality * 465);
    picture.pen.width = PrintQuality;
    bool done = false;
    OffscreenRenderer().getimage(picture, PrintCategory, PrintDrillname, Sequence, PrintQuality, done);
    SaveBmp(picture.image(), TempBitmapFile, screenBitsPerPixel());

    const QByteArray head = ReadFileBytes(TempBitmapFile).left(BitmapHeaderBytes);
    int bits = head.size() > BitsPerPixelOffset ? quint8(head[BitsPerPixelOffset]) : 0;
    if (HasPluginCourt(DrawingNr))
        bits = 1; // a court pack's field keeps its own colours
    ConvertedBitmapFile = State().folders.temp + "print2" + "~.bmp";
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

QList<ClassicRow> ClassicPrintForm::basketRows()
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

ClassicHeader ClassicPrintForm::headerRow()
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

void ClassicPrintForm::RvSystem1BeforePrint()
{
    if (!PrinterInstalled()) {
        PreviewButton->setChecked(true);
        PrintButton->setEnabled(false);
        RvSystem1.allowPreviewPrint = false;
        RvSystem1.noPrinterWidth = 8.5;
        RvSystem1.noPrinterHeight = 11.0;
    }
}

void ClassicPrintForm::Printpage()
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

void ClassicPrintForm::printrows()
{
    run(3);
}

void ClassicPrintForm::printfullpage()
{
    run(1);
}

void ClassicPrintForm::printcolumns()
{
    run(2);
}

void ClassicPrintForm::run(int PicturesPerPage)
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
    removeBasket();
    removeScratchPictures();
}

void ClassicPrintForm::removeBasket()
{
    QFile::remove(basketFile());
}

void ClassicPrintForm::removeScratchPictures()
{
    QFile::remove(TempBitmapFile);
    QFile::remove(ConvertedBitmapFile);
}

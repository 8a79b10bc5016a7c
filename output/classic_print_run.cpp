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

// Offset of the bits-per-pixel value within the 54-byte bitmap header that printPlay reads back
// from the scratch source file.
constexpr int BitsPerPixelOffset = 28;
constexpr int BitmapHeaderBytes = 54;
const QString BasketName = "printbask.xml";

// The four fields named in BasketKey make a row unique, so each numbered sequence of one play is
// one basket row.
const FieldDefList BasketFields{
    {"Playtype", FieldType::Text, 25, true}, {"Category", FieldType::Text, 25, true},
    {"Drillname", FieldType::Text, 50, true}, {"Sequence", FieldType::Integer, 0, true},
    {"Pagenr", FieldType::Integer, 0, false}, {"Drawingnr", FieldType::Integer, 0, true},
    {"Text", FieldType::Memo, 0, false}, {"Image", FieldType::Picture, 0, false},
};
// The unique key is also the index order, and basketRows reads rows in this order.
const QString BasketKey = "Playtype;Category;Drillname;Sequence";

// The depth a picture has on this screen: what a bitmap saved "as the screen shows it" gets.
int screenBitsPerPixel()
{
    // A screen below 32 bits counts as 24. No primary screen makes the condition false, which
    // gives 32.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen && screen->depth() < 32 ? 24 : 32;
}

} // namespace

QString ClassicPrintForm::basketFile()
{
    return State().folders.temp + BasketName;
}

void ClassicPrintForm::fillHeaderTable(const QString& HeaderText)
{
    // The table is emptied first so that it holds exactly one row, which headerRow reads as its
    // first.
    headerTable.EmptyDataSet();
    headerTable.Insert();
    headerTable.FieldByName("HeaderText").setAsString(HeaderText);
    // Logo bytes are stored only when a logo was handed in and its file exists. Otherwise Logo
    // stays empty and headerRow leaves header.Logo unset.
    if (!logoFile_.isEmpty() && QFile::exists(logoFile_))
        headerTable.FieldByName("Logo").setAsBytes(ReadFileBytes(logoFile_));
    headerTable.Post();
}

void ClassicPrintForm::newBasket()
{
    // Deletes the file, saves an empty dataset with the basket's fields and key, and reopens
    // basket from it. After each printed page, the basket therefore starts again with no rows.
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
    basket.CreateDataSet(BasketFields);
    basket.setUniqueKey(BasketKey);
    // The dataset's fields and key are set before loading, so the packet fills a dataset that
    // already has the basket's shape.
    LoadDatapacket(basket, basketFile());
    basket.setIndexFieldNames(BasketKey);
}

void ClassicPrintForm::printPlay(const PrintPlay& play, int DrawingNr, int Sequence)
{
    // A preview always renders at quality 1. A print scales the 369×465 canvas and the pen by the
    // slider; quality 3 gives 1107×1395 pixels and a pen 3 wide.
    const int quality = previewButton->isChecked() ? 1 : qualitySlider->value();
    Canvas picture(quality * 369, quality * 465);
    picture.pen.width = quality;
    bool done = false;
    OffscreenRenderer().getImage(picture, play.Category, play.Drillname, Sequence, quality, done);
    const BitmapFiles scratch = BitmapScratchFiles(State().folders.temp);
    // Saved at the screen's depth, so the header normally reports 24 or 32 bits. ConversionFor
    // chooses the conversion from that value.
    SaveBmp(picture.image(), scratch.Source, screenBitsPerPixel());

    const QByteArray head = ReadFileBytes(scratch.Source).left(BitmapHeaderBytes);
    // A header of 28 bytes or fewer gives bits 0, which no mode lists, so the picture is copied
    // unchanged.
    int bits = head.size() > BitsPerPixelOffset ? quint8(head[BitsPerPixelOffset]) : 0;
    // The value 1 is listed by no mode, so ConversionFor returns Copy whatever the print mode is.
    if (HasPluginCourt(DrawingNr))
        bits = 1; // a court pack's field keeps its own colours
    switch (ConversionFor(printMode_, bits)) {
    case PrintConversion::Copy:
        // The old target is removed first because QFile::rename does not overwrite an existing
        // file. A failed rename raises IoError.
        QFile::remove(scratch.Target);
        if (!QFile::rename(scratch.Source, scratch.Target))
            throw IoError(scratch.Target, "could not be written");
        break;
    case PrintConversion::To24:
        bits == 16 ? Bmp16To24(scratch) : Bmp32To24(scratch);
        break;
    case PrintConversion::To8:
        bits == 8 ? Bmp8To8(scratch, DrawingNr) : bits == 24 ? Bmp24To8(scratch, DrawingNr) : Bmp32To8(scratch, DrawingNr);
        break;
    case PrintConversion::To4:
        bits == 16 ? Bmp16To4(scratch, DrawingNr) : bits == 24 ? Bmp24To4(scratch, DrawingNr) : Bmp32To4(scratch, DrawingNr);
        break;
    }
    // Only sets the field. The caller must already have the basket in insert state and posts the
    // row afterwards.
    basket.FieldByName("Image").setAsBytes(ReadFileBytes(scratch.Target));
}

QList<ClassicRow> ClassicPrintForm::basketRows()
{
    QList<ClassicRow> rows;
    // A cloned cursor with its own index walks every row without moving the basket's own cursor.
    auto copy = basket.CloneCursor();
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
        // A row whose Image field is empty keeps a default image.
        if (!image.isEmpty())
            row.Image = DecodePicture(image, basketFile());
        rows.append(row);
    }
    return rows;
}

ClassicHeader ClassicPrintForm::headerRow()
{
    ClassicHeader header;
    headerTable.First();
    // An empty header table gives a default ClassicHeader with no text and no logo.
    if (headerTable.Eof())
        return header;
    header.HeaderText = headerTable.FieldByName("HeaderText").AsString();
    const QByteArray logo = headerTable.FieldByName("Logo").AsBytes();
    if (!logo.isEmpty())
        header.Logo = DecodePicture(logo, logoFile_);
    return header;
}

void ClassicPrintForm::onBeforePrint()
{
    // Without a printer, the window falls back to preview only, with no printing from the preview,
    // on Letter paper of 8.5 by 11 inches.
    if (!PrinterInstalled()) {
        previewButton->setChecked(true);
        printButton->setEnabled(false);
        reportSystem.allowPreviewPrint = false;
        reportSystem.noPrinterWidth = 8.5;
        reportSystem.noPrinterHeight = 11.0;
    }
}

void ClassicPrintForm::printPage()
{
    const bool print = printButton->isChecked();
    reportSystem.destination = print ? ReportDestination::Printer : ReportDestination::Preview;
    // A preview without a printer forces Letter, which matches the fallback size set in
    // onBeforePrint.
    if (!print && !PrinterInstalled())
        letterButton->setChecked(true);
    const ClassicLayout layout = CurrentLayout();
    const QSizeF paper = ClassicPaperSize(CurrentPaper());
    // Each printed page is its own job, so its numbering continues from pageNumber_. A preview
    // holds every row in one run and starts at 1.
    const int firstPage = print ? pageNumber_ : 1;
    try {
        if (PrinterInstalled())
            reportSystem.Printer().setPageSize(
                QPageSize(CurrentPaper() == ClassicPaper::A4 ? QPageSize::A4 : QPageSize::Letter));
        reportSystem.noPrinterWidth = paper.width();
        reportSystem.noPrinterHeight = paper.height();
        const QList<ClassicRow> rows = basketRows();
        const ClassicHeader header = headerRow();
        // The handler captures these locals by reference, so it is only valid while printPage is
        // still running.
        reportSystem.OnPrint = [&](ReportCanvas& report) { PrintClassicReport(report, layout, rows, header, firstPage); };
        reportSystem.Execute(this);
    } catch (const std::exception&) {
        MessageDlg(print ? PrintFailedMessage : PreviewFailedMessage, MsgDlgType::Warning, mbOK);
    }
    QApplication::processEvents();
}

void ClassicPrintForm::printRows()
{
    // The rows layout fits three pictures on a page, the columns layout two and the full page
    // layout one.
    run(3);
}

void ClassicPrintForm::printFullPage()
{
    run(1);
}

void ClassicPrintForm::printColumns()
{
    run(2);
}

void ClassicPrintForm::run(int PicturesPerPage)
{
    const bool print = printButton->isChecked();
    const bool fullPage = PicturesPerPage == 1;
    // A checked current-play button asks for that play alone. The category button asks for every
    // play of the category.
    const QList<PrintPlay> plays =
        PlaysOfScope(current_, !currentPlayButton->isChecked());

    progressBar->setMaximum(int(plays.size()));
    progressBar->setValue(0);
    int imageCount = 0;
    pageNumber_ = 1;
    // When printing only the current play, the bar counts that play's pictures. Otherwise it
    // counts plays, one step after each play.
    const bool countPictures = print && currentPlayButton->isChecked();
    for (const PrintPlay& play : plays) {
        const QString& playtype = play.Playtype;
        const QString& category = play.Category;
        const QString& drillname = play.Drillname;
        const QList<ShownSequence> shown = LoadPlayForOutput(playtype, category, drillname);
        categoryDisplay->setText(" " + category);
        playNameDisplay->setText(" " + drillname);
        // Sequence numbers restart at 1 for each play and follow the order of the shown list. The
        // drawing itself is still rendered from sequence.Sequence.
        int sequenceNumber = 0;
        if (countPictures)
            progressBar->setMaximum(int(shown.size()));
        for (int k = 0; k < shown.size(); ++k) {
            const ShownSequence& sequence = shown[k];
            sequenceDisplay->setText(" " + QString::number(sequence.Sequence));
            ++imageCount;
            ++sequenceNumber;
            int pagenr = pageNumber_;
            // When printing, every row gets pageNumber_. In a preview, a row gets pageNumber_ − 1,
            // except the last sequence of a play in the rows or columns layouts. For example, a
            // 3-sequence play previewed in columns gets 0, 0 and then 2.
            if (!print && (fullPage || k + 1 < shown.size()))
                pagenr = pageNumber_ - 1;
            basket.Insert();
            basket.FieldByName("Playtype").setAsString(playtype);
            basket.FieldByName("Category").setAsString(category);
            basket.FieldByName("Drillname").setAsString(drillname);
            basket.FieldByName("Sequence").setAsInteger(sequenceNumber);
            basket.FieldByName("Pagenr").setAsInteger(pagenr);
            basket.FieldByName("Drawingnr").setAsInteger(sequence.Drawingnr);
            basket.FieldByName("Text").setAsString(
                fontSizeSlider->value() != UnchangedFontSize ? ResizeFont(sequence.Text, fontSizeSlider->value())
                                                          : sequence.Text);
            printPlay(play, sequence.Drawingnr, sequence.Sequence);
            basket.Post();
            if (imageCount % PicturesPerPage == 0) {
                if (print) {
                    printPage();
                    newBasket();
                }
                ++pageNumber_;
            }
            if (countPictures) {
                progressBar->setValue(progressBar->value() + 1);
                QApplication::processEvents();
            }
        }
        if (!countPictures)
            progressBar->setValue(progressBar->value() + 1);
        QApplication::processEvents();
    }
    if (print) {
        // A full last page already went out in the loop, so only a partly filled one is printed
        // here. With no pictures at all, nothing is printed, while a preview still runs once on an
        // empty basket.
        if (imageCount % PicturesPerPage != 0)
            printPage();
    } else {
        printPage();
    }
    // The basket rows, its scratch file and both scratch bitmaps are cleared after every run,
    // whether it printed or previewed.
    basket.EmptyDataSet();
    removeBasket();
    removeScratchPictures();
}

void ClassicPrintForm::removeBasket()
{
    QFile::remove(basketFile());
}

void ClassicPrintForm::removeScratchPictures()
{
    const BitmapFiles scratch = BitmapScratchFiles(State().folders.temp);
    QFile::remove(scratch.Source);
    QFile::remove(scratch.Target);
}

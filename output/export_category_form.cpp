#include "output/export_category_form.h"

#include "animation/animation_settings.h"
#include "animation/gif_export_form.h"
#include "data/settings_store.h"
#include "output/flash_export_tab.h"
#include "output/gif_run.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

int ExportWholeCategory = 0;

namespace {

const ExportSettingKeys CategoryExportKeys{"Expcahtm", "Htmcaone", "Htmcacon", "Htmcahea", "Htmcapla",
                                           "Htmcabro", "Htmcawid", "Expcapdf", "Pdfcacon", "Pdfcahea",
                                           QString(),  "Pdfcapag", "Pdfcapla", "Pdfcainc", "Pdfcabro",
                                           "Pdfcaimg"};
const QString GifFolderKey = "Expcagif";
constexpr int DefaultPageWidth = 776;

QSpinBox* numberBox(QWidget* parent, int low, int high, int value)
{
    auto* box = new QSpinBox(parent);
    box->setRange(low, high);
    box->setValue(value);
    return box;
}

} // namespace

ExportCategoryForm::ExportCategoryForm(QWidget* parent)
    : ExportForm(parent, "theExportCategoryForm", CategoryExportKeys, false)
{
    buildGifTab();
    buildFlashTab();
}

void ExportCategoryForm::buildFlashTab()
{
    FlashTab = new FlashExportTab(PageControl1, [this](const QString& page, const FlashMovieMaker& makeMovie) {
        HtmlExportOptions options = HtmlOptions();
        options.Width = FlashTab->PageWidth();
        options.ShowHeader = FlashTab->HeaderSwfHtmlCheckbox->isChecked();
        options.Plain = FlashTab->PlainHtmlSwfCheckbox->isChecked();
        FlashPagehtml(page, current_, options, FlashTab->SwfButtonsCheckbox->isChecked(), makeMovie,
                      *WindowProgressOf(ProgressBar1));
    });
    PageControl1->addTab(FlashTab, "FLASH");
}

void ExportCategoryForm::buildGifTab()
{
    GifTab = new QWidget(PageControl1);
    auto* grid = new QGridLayout(GifTab);
    const GifDelays delays;
    GifTransCheckbox = new QCheckBox("Use transparent color", GifTab);
    GifTransCheckbox->setChecked(true);
    GifLoopRadioButton = new QRadioButton("Loop animation", GifTab);
    GifLoopRadioButton->setChecked(true);
    GifTimesRadiobutton = new QRadioButton("Play  ", GifTab);
    GifLoopUpdown = numberBox(GifTab, 1, 32767, 1);
    GifHtmlCheckbox = new QCheckBox("Within html page", GifTab);
    GifFirstFrameUpdown = numberBox(GifTab, 1, 1000, delays.First);
    GifNormalFrameUpdown = numberBox(GifTab, 1, 1000, delays.Normal);
    GifSketchFrameUpdown = numberBox(GifTab, 1, 1000, delays.Sketch);
    GifLastFrameUpdown = numberBox(GifTab, 1, 1000, delays.Last);
    HeaderGifHtmlCheckbox = new QCheckBox("Show header", GifTab);
    HeaderGifHtmlCheckbox->setChecked(true);
    PlainHtmlGifCheckbox = new QCheckBox("Use plain text", GifTab);
    HtmlGifWidthUpdown = numberBox(GifTab, 350, 2000, DefaultPageWidth);
    GifBrowserCheckbox = new QCheckBox("Open in default browser", GifTab);
    int row = 0;
    grid->addWidget(GifTransCheckbox, row++, 0, 1, 3);
    grid->addWidget(GifLoopRadioButton, row++, 0, 1, 3);
    grid->addWidget(GifTimesRadiobutton, row, 0);
    grid->addWidget(GifLoopUpdown, row, 1);
    grid->addWidget(new QLabel("times", GifTab), row++, 2);
    grid->addWidget(new QLabel("Frame delay 1/100th of a sec.", GifTab), row++, 0, 1, 3);
    const std::pair<const char*, QSpinBox*> delayRows[] = {{"First frame", GifFirstFrameUpdown},
                                                           {"Normal frame", GifNormalFrameUpdown},
                                                           {"Sketch frame", GifSketchFrameUpdown},
                                                           {"Last frame", GifLastFrameUpdown}};
    for (const auto& [caption, box] : delayRows) {
        grid->addWidget(new QLabel(caption, GifTab), row, 0);
        grid->addWidget(box, row++, 1);
    }
    grid->addWidget(GifHtmlCheckbox, row++, 0, 1, 3);
    grid->addWidget(new QLabel("Page settings:", GifTab), row++, 0, 1, 3);
    grid->addWidget(HeaderGifHtmlCheckbox, row++, 0, 1, 3);
    grid->addWidget(PlainHtmlGifCheckbox, row++, 0, 1, 3);
    grid->addWidget(new QLabel("Page width", GifTab), row, 0);
    grid->addWidget(HtmlGifWidthUpdown, row++, 1);
    grid->addWidget(GifBrowserCheckbox, row++, 0, 1, 3);
    PageControl1->addTab(GifTab, "GIF");

    connect(GifLoopRadioButton, &QRadioButton::clicked, this, &ExportCategoryForm::GifLoopRadioButtonClick);
    connect(GifTimesRadiobutton, &QRadioButton::clicked, this, &ExportCategoryForm::GifLoopRadioButtonClick);
    connect(GifHtmlCheckbox, &QCheckBox::clicked, this, &ExportCategoryForm::GifHtmlCheckboxClick);
}

int ExportCategoryForm::Execute(const QString& Playtype, const QString& Category, const QString& Drillname)
{
    SetCurrentPlay(Playtype, Category, Drillname);
    return ShowModal();
}

void ExportCategoryForm::SetCurrentPlay(const QString& Playtype, const QString& Category, const QString& Drillname)
{
    current_ = {Playtype, Category, Drillname};
}

void ExportCategoryForm::showEvent(QShowEvent* event)
{
    ExportForm::showEvent(event);
    FormShow();
}

void ExportCategoryForm::FormShow()
{
    const bool category = wholeCategory();
    setWindowTitle(category ? "Export Category" : "Export Play");
    for (QCheckBox* box : {OnePageCheckBox1, ContentsHTMLCheckBox1, ContentsCheckBox1, NewPageCheckBox1})
        box->setVisible(category);
    PageControl1->setTabVisible(PageControl1->indexOf(GifTab), !category);
    PageControl1->setTabVisible(PageControl1->indexOf(FlashTab), !category);
    if (category && (PageControl1->currentWidget() == GifTab || PageControl1->currentWidget() == FlashTab))
        PageControl1->setCurrentWidget(HtmlTab);
    readGifSettings();
    FlashTab->ReadSettings();
    ApplyEnablingRules();
}

void ExportCategoryForm::ApplyEnablingRules()
{
    ExportForm::ApplyEnablingRules();
    GifLoopRadioButtonClick();
    GifHtmlCheckboxClick();
}

void ExportCategoryForm::readGifSettings()
{
    GifTransCheckbox->setChecked(ReadParamFilled("Giftrans"));
    const bool loop = ReadParamFilled("Gifloop");
    GifLoopRadioButton->setChecked(loop);
    GifTimesRadiobutton->setChecked(!loop);
    GifLoopUpdown->setValue(qMax(1, ReadParamNumber("Gifloop")));
    GifHtmlCheckbox->setChecked(ReadParamFilled("Gifhtml"));
    HeaderGifHtmlCheckbox->setChecked(ReadParamFilled("Gifhead"));
    PlainHtmlGifCheckbox->setChecked(ReadParamFilled("Gifplain"));
    GifBrowserCheckbox->setChecked(ReadParamFilled("Gifbrowe"));
    const int width = ReadParamNumber("Gifwidth");
    HtmlGifWidthUpdown->setValue(width > 0 ? width : DefaultPageWidth);
    const GifDelays delays = GifDelaysFromSettings();
    GifFirstFrameUpdown->setValue(delays.First);
    GifNormalFrameUpdown->setValue(delays.Normal);
    GifSketchFrameUpdown->setValue(delays.Sketch);
    GifLastFrameUpdown->setValue(delays.Last);
}

void ExportCategoryForm::GifLoopRadioButtonClick()
{
    GifLoopUpdown->setEnabled(GifTimesRadiobutton->isChecked() && GifTimesRadiobutton->isEnabled());
}

QList<QWidget*> ExportCategoryForm::gifPageControls() const
{
    return {HeaderGifHtmlCheckbox, PlainHtmlGifCheckbox, HtmlGifWidthUpdown, GifBrowserCheckbox};
}

void ExportCategoryForm::GifHtmlCheckboxClick()
{
    const bool page = GifHtmlCheckbox->isChecked() && GifHtmlCheckbox->isEnabled();
    for (QWidget* control : gifPageControls())
        control->setEnabled(page);
}

QList<PrintPlay> ExportCategoryForm::Plays() const
{
    return PlaysOfScope(current_, wholeCategory());
}

HtmlScope ExportCategoryForm::Scope() const
{
    return wholeCategory() ? HtmlScope::Category : HtmlScope::Play;
}

QString ExportCategoryForm::DialogTitle() const
{
    return wholeCategory() ? "Export Category" : "Export Play";
}

QString ExportCategoryForm::BaseName() const
{
    return wholeCategory() ? current_.Category : current_.Drillname;
}

QString ExportCategoryForm::HelpTopic(const QWidget* tab) const
{
    if (wholeCategory())
        return tab == HtmlTab ? "exportcategoryhtml" : "exportcategorypdf";
    if (tab == GifTab)
        return "exportplaygif";
    if (tab == FlashTab)
        return FlashExportTab::HelpTopic();
    return tab == HtmlTab ? "exportplayhtml" : "exportplaypdf";
}

ExportForm::TabOutput ExportCategoryForm::OutputOf(const QWidget* tab) const
{
    if (tab == FlashTab)
        return {FlashTab->SaveFilter(), FlashTab->DefaultExtension(), FlashExportTab::FolderSettingKey(), false, true};
    if (tab != GifTab)
        return ExportForm::OutputOf(tab);
    if (GifHtmlCheckbox->isChecked())
        return {"HTML files|*.html", "html", GifFolderKey, false, true};
    return {"Animated gif (*.gif)|*.gif", "gif", GifFolderKey, false, true};
}

void ExportCategoryForm::fillAnimationSettings() const
{
    AnimationSettings.AsFlash = false;
    AnimationSettings.Transparent = GifTransCheckbox->isChecked();
    AnimationSettings.LoopForever = GifLoopRadioButton->isChecked();
    AnimationSettings.Loops = GifLoopRadioButton->isChecked() ? 0 : GifLoopUpdown->value();
    AnimationSettings.FirstDelay = GifFirstFrameUpdown->value();
    AnimationSettings.NormalDelay = GifNormalFrameUpdown->value();
    AnimationSettings.SketchDelay = GifSketchFrameUpdown->value();
    AnimationSettings.LastDelay = GifLastFrameUpdown->value();
    AnimationSettings.Antialias = false;
}

bool ExportCategoryForm::RunTabExport(QWidget* tab, const QString& file)
{
    if (tab == FlashTab) {
        // The page loads the play itself; a movie alone needs it loaded here.
        if (!FlashTab->SwfHtmlCheckbox->isChecked())
            LoadPlayForOutput(current_.Playtype, current_.Category, current_.Drillname);
        if (!FlashTab->CatExportSWF(file))
            throw ExportCancelled();
        return FlashTab->OpensResult();
    }
    if (tab != GifTab)
        return ExportForm::RunTabExport(tab, file);
    fillAnimationSettings();
    const GifMaker makeGif = [this](const QString& path) { return RunGifExport(path, current_.Drillname); };
    if (GifHtmlCheckbox->isChecked()) {
        HtmlExportOptions options = HtmlOptions();
        options.Width = HtmlGifWidthUpdown->value();
        options.ShowHeader = HeaderGifHtmlCheckbox->isChecked();
        options.Plain = PlainHtmlGifCheckbox->isChecked();
        GifPagehtml(file, current_, options, makeGif, *WindowProgressOf(ProgressBar1));
        return GifBrowserCheckbox->isChecked();
    }
    LoadPlayForOutput(current_.Playtype, current_.Category, current_.Drillname);
    if (!makeGif(file))
        throw ExportCancelled();
    return false;
}

void ExportCategoryForm::WriteTabSettings(QWidget* tab, const QString& folder)
{
    if (tab == FlashTab) {
        WriteParam(FlashExportTab::FolderSettingKey(), folder, true, 0);
        FlashTab->WriteSettings();
        return;
    }
    if (tab != GifTab) {
        ExportForm::WriteTabSettings(tab, folder);
        return;
    }
    WriteParam(GifFolderKey, folder, true, 0);
    WriteParam("Giftrans", QString(), GifTransCheckbox->isChecked(), 0);
    WriteParam("Gifloop", QString(), GifLoopRadioButton->isChecked(), GifLoopUpdown->value());
    WriteParam("Gifhtml", QString(), GifHtmlCheckbox->isChecked(), 0);
    WriteParam("Gifhead", QString(), HeaderGifHtmlCheckbox->isChecked(), 0);
    WriteParam("Gifplain", QString(), PlainHtmlGifCheckbox->isChecked(), 0);
    WriteParam("Gifbrowe", QString(), GifBrowserCheckbox->isChecked(), 0);
    WriteParam("Gifwidth", QString(), true, HtmlGifWidthUpdown->value());
    WriteParam("Giffirst", QString(), true, GifFirstFrameUpdown->value());
    WriteParam("Gifnorma", QString(), true, GifNormalFrameUpdown->value());
    WriteParam("Gifsketc", QString(), true, GifSketchFrameUpdown->value());
    WriteParam("Giflast", QString(), true, GifLastFrameUpdown->value());
}

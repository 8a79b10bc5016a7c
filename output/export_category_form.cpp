/*
 * Builds the export window for either a whole category or a single play on top of ExportForm,
 * adding a GIF tab and a Flash tab that appear only for a play. Execute stores the logo, the scope
 * and the current play before the window opens modally. On showing, the scope sets the title, the
 * scope-only checkboxes and the visible tabs, and then the stored settings are read and the
 * enabling rules applied. The overrides send each tab's help topic, output filter, export run and
 * settings writing to the GIF or Flash code, and pass every other tab on to ExportForm. Plays,
 * Scope, DialogTitle and BaseName all follow the whole-category flag.
 */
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

namespace {

// The setting keys this window hands to ExportForm, in the order ExportSettingKeys takes them.
const ExportSettingKeys CategoryExportKeys{"Expcahtm", "Htmcaone", "Htmcacon", "Htmcahea", "Htmcapla",
                                           "Htmcabro", "Htmcawid", "Expcapdf", "Pdfcacon", "Pdfcahea",
                                           QString(),  "Pdfcapag", "Pdfcapla", "Pdfcainc", "Pdfcabro",
                                           "Pdfcaimg"};
// The folder key shared by both GIF outputs, used in OutputOf and WriteTabSettings.
const QString GifFolderKey = "Expcagif";
// The starting page width, also used when the stored width is not positive.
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
    : ExportForm(parent, "ExportCategoryForm", CategoryExportKeys, false)
{
    // Both tabs are appended after ExportForm's own tabs, GIF first and then Flash.
    buildGifTab();
    buildFlashTab();
}

void ExportCategoryForm::buildFlashTab()
{
    flashPage = new FlashExportTab(pages, [this](const QString& page, const FlashMovieMaker& makeMovie) {
        // The Flash page starts from the HTML tab's options and replaces the width, header and
        // plain-text choices with the Flash tab's own.
        HtmlExportOptions options = HtmlOptions();
        options.Width = flashPage->PageWidth();
        options.ShowHeader = flashPage->pageHeaderCheck->isChecked();
        options.Plain = flashPage->pagePlainTextCheck->isChecked();
        FlashPageHtml(page, current_, options, flashPage->buttonsCheck->isChecked(), makeMovie,
                      *WindowProgressOf(progressBar));
    });
    pages->addTab(flashPage, "FLASH");
}

void ExportCategoryForm::buildGifTab()
{
    gifPage = new QWidget(pages);
    auto* grid = new QGridLayout(gifPage);
    const GifDelays delays;
    gifTransparentCheck = new QCheckBox("Use transparent color", gifPage);
    gifTransparentCheck->setChecked(true);
    gifLoopButton = new QRadioButton("Loop animation", gifPage);
    gifLoopButton->setChecked(true);
    gifTimesButton = new QRadioButton("Play  ", gifPage);
    // Loop counts run from 1 to 32767. The frame delays below run from 1 to 1000 hundredths of a
    // second and start from a default GifDelays.
    gifLoopSpin = numberBox(gifPage, 1, 32767, 1);
    gifHtmlCheck = new QCheckBox("Within html page", gifPage);
    gifFirstFrameSpin = numberBox(gifPage, 1, 1000, delays.First);
    gifNormalFrameSpin = numberBox(gifPage, 1, 1000, delays.Normal);
    gifSketchFrameSpin = numberBox(gifPage, 1, 1000, delays.Sketch);
    gifLastFrameSpin = numberBox(gifPage, 1, 1000, delays.Last);
    gifHeaderCheck = new QCheckBox("Show header", gifPage);
    gifHeaderCheck->setChecked(true);
    gifPlainTextCheck = new QCheckBox("Use plain text", gifPage);
    gifPageWidthSpin = numberBox(gifPage, 350, 2000, DefaultPageWidth);
    gifBrowserCheck = new QCheckBox("Open in default browser", gifPage);
    int row = 0;
    grid->addWidget(gifTransparentCheck, row++, 0, 1, 3);
    grid->addWidget(gifLoopButton, row++, 0, 1, 3);
    grid->addWidget(gifTimesButton, row, 0);
    grid->addWidget(gifLoopSpin, row, 1);
    grid->addWidget(new QLabel("times", gifPage), row++, 2);
    grid->addWidget(new QLabel("Frame delay 1/100th of a sec.", gifPage), row++, 0, 1, 3);
    const std::pair<const char*, QSpinBox*> delayRows[] = {{"First frame", gifFirstFrameSpin},
                                                           {"Normal frame", gifNormalFrameSpin},
                                                           {"Sketch frame", gifSketchFrameSpin},
                                                           {"Last frame", gifLastFrameSpin}};
    // Each pair becomes one row holding a caption label with its spin box beside it.
    for (const auto& [caption, box] : delayRows) {
        grid->addWidget(new QLabel(caption, gifPage), row, 0);
        grid->addWidget(box, row++, 1);
    }
    grid->addWidget(gifHtmlCheck, row++, 0, 1, 3);
    grid->addWidget(new QLabel("Page settings:", gifPage), row++, 0, 1, 3);
    grid->addWidget(gifHeaderCheck, row++, 0, 1, 3);
    grid->addWidget(gifPlainTextCheck, row++, 0, 1, 3);
    grid->addWidget(new QLabel("Page width", gifPage), row, 0);
    grid->addWidget(gifPageWidthSpin, row++, 1);
    grid->addWidget(gifBrowserCheck, row++, 0, 1, 3);
    pages->addTab(gifPage, "GIF");

    // Both radio buttons call the same handler, so the loop count follows either choice.
    connect(gifLoopButton, &QRadioButton::clicked, this, &ExportCategoryForm::GifLoopRadioButtonClick);
    connect(gifTimesButton, &QRadioButton::clicked, this, &ExportCategoryForm::GifLoopRadioButtonClick);
    connect(gifHtmlCheck, &QCheckBox::clicked, this, &ExportCategoryForm::GifHtmlCheckboxClick);
}

int ExportCategoryForm::Execute(const QString& Playtype, const QString& Category, const QString& Drillname,
                                bool WholeCategory, const QString& LogoFile)
{
    // The logo, the scope and the play are set before ShowModal, because FormShow reads
    // wholeCategory as the window shows.
    SetLogoFile(LogoFile);
    SetWholeCategory(WholeCategory);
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
    // These checkboxes concern several plays, so they are shown only for a whole category.
    for (QCheckBox* box : {onePageCheck, htmlContentsCheck, pdfContentsCheck, playNewPageCheck})
        box->setVisible(category);
    pages->setTabVisible(pages->indexOf(gifPage), !category);
    pages->setTabVisible(pages->indexOf(flashPage), !category);
    // If the current tab has just been hidden, the HTML tab becomes current instead.
    if (category && (pages->currentWidget() == gifPage || pages->currentWidget() == flashPage))
        pages->setCurrentWidget(htmlPage);
    // Settings are read before ApplyEnablingRules, so the enabling follows the restored choices.
    readGifSettings();
    flashPage->ReadSettings();
    ApplyEnablingRules();
}

void ExportCategoryForm::ApplyEnablingRules()
{
    ExportForm::ApplyEnablingRules();
    // The GIF rules run after the base rules. Both handlers also check isEnabled, so a disabled
    // control keeps the controls that depend on it disabled.
    GifLoopRadioButtonClick();
    GifHtmlCheckboxClick();
}

void ExportCategoryForm::readGifSettings()
{
    gifTransparentCheck->setChecked(ReadParamFilled("Giftrans"));
    const bool loop = ReadParamFilled("Gifloop");
    gifLoopButton->setChecked(loop);
    gifTimesButton->setChecked(!loop);
    // A stored number below 1 shows as 1, the spin box's minimum.
    gifLoopSpin->setValue(qMax(1, ReadParamNumber("Gifloop")));
    gifHtmlCheck->setChecked(ReadParamFilled("Gifhtml"));
    gifHeaderCheck->setChecked(ReadParamFilled("Gifhead"));
    gifPlainTextCheck->setChecked(ReadParamFilled("Gifplain"));
    gifBrowserCheck->setChecked(ReadParamFilled("Gifbrowe"));
    const int width = ReadParamNumber("Gifwidth");
    // A stored width of zero or less falls back to 776.
    gifPageWidthSpin->setValue(width > 0 ? width : DefaultPageWidth);
    const GifDelays delays = GifDelaysFromSettings();
    gifFirstFrameSpin->setValue(delays.First);
    gifNormalFrameSpin->setValue(delays.Normal);
    gifSketchFrameSpin->setValue(delays.Sketch);
    gifLastFrameSpin->setValue(delays.Last);
}

void ExportCategoryForm::GifLoopRadioButtonClick()
{
    // The count is editable only when "Play n times" is both chosen and enabled.
    gifLoopSpin->setEnabled(gifTimesButton->isChecked() && gifTimesButton->isEnabled());
}

QList<QWidget*> ExportCategoryForm::gifPageControls() const
{
    return {gifHeaderCheck, gifPlainTextCheck, gifPageWidthSpin, gifBrowserCheck};
}

void ExportCategoryForm::GifHtmlCheckboxClick()
{
    // The page settings matter only for a GIF placed within an HTML page.
    const bool page = gifHtmlCheck->isChecked() && gifHtmlCheck->isEnabled();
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
    // The file's base name is the category for a whole category, and the play's name otherwise.
    return wholeCategory() ? current_.Category : current_.Drillname;
}

QString ExportCategoryForm::HelpTopic(const QWidget* tab) const
{
    // For a whole category only the HTML and PDF tabs are visible, so only their topics are used.
    if (wholeCategory())
        return tab == htmlPage ? "exportcategoryhtml" : "exportcategorypdf";
    if (tab == gifPage)
        return "exportplaygif";
    if (tab == flashPage)
        return FlashExportTab::HelpTopic();
    return tab == htmlPage ? "exportplayhtml" : "exportplaypdf";
}

ExportForm::TabOutput ExportCategoryForm::OutputOf(const QWidget* tab) const
{
    if (tab == flashPage)
        return {flashPage->SaveFilter(), flashPage->DefaultExtension(), FlashExportTab::FolderSettingKey(), false, true};
    if (tab != gifPage)
        return ExportForm::OutputOf(tab);
    // The GIF tab saves an HTML file when the page option is checked and a .gif file otherwise.
    // Both use the same folder key.
    if (gifHtmlCheck->isChecked())
        return {"HTML files|*.html", "html", GifFolderKey, false, true};
    return {"Animated gif (*.gif)|*.gif", "gif", GifFolderKey, false, true};
}

AnimationSettings ExportCategoryForm::gifAnimationSettings() const
{
    AnimationSettings settings;
    settings.AsFlash = false;
    settings.Transparent = gifTransparentCheck->isChecked();
    settings.LoopForever = gifLoopButton->isChecked();
    // Looping forever stores 0 loops; otherwise the count comes from the spin box.
    settings.Loops = gifLoopButton->isChecked() ? 0 : gifLoopSpin->value();
    settings.FirstDelay = gifFirstFrameSpin->value();
    settings.NormalDelay = gifNormalFrameSpin->value();
    settings.SketchDelay = gifSketchFrameSpin->value();
    settings.LastDelay = gifLastFrameSpin->value();
    settings.Antialias = false;
    return settings;
}

bool ExportCategoryForm::RunTabExport(QWidget* tab, const QString& file)
{
    if (tab == flashPage) {
        // The page loads the play itself; a movie alone needs it loaded here.
        if (!flashPage->withinPageCheck->isChecked())
            LoadPlayForOutput(current_.Playtype, current_.Category, current_.Drillname);
        // A false result raises ExportCancelled. The Flash tab's OpensResult becomes the return
        // value, just as the GIF page branch returns the browser check.
        if (!flashPage->CatExportSWF(file))
            throw ExportCancelled();
        return flashPage->OpensResult();
    }
    if (tab != gifPage)
        return ExportForm::RunTabExport(tab, file);
    // The settings are captured by value when the lambda is made, so the export uses the controls'
    // values as they stood at this moment.
    const GifMaker makeGif = [this, settings = gifAnimationSettings()](const QString& path) {
        return RunGifExport(settings, path, current_.Drillname, this);
    };
    if (gifHtmlCheck->isChecked()) {
        HtmlExportOptions options = HtmlOptions();
        options.Width = gifPageWidthSpin->value();
        options.ShowHeader = gifHeaderCheck->isChecked();
        options.Plain = gifPlainTextCheck->isChecked();
        // The page builder is given makeGif to produce the animation that the page embeds.
        GifPageHtml(file, current_, options, makeGif, *WindowProgressOf(progressBar));
        return gifBrowserCheck->isChecked();
    }
    // A plain GIF needs the play loaded here before the animation is made. This branch returns
    // false, unlike the page branch.
    LoadPlayForOutput(current_.Playtype, current_.Category, current_.Drillname);
    if (!makeGif(file))
        throw ExportCancelled();
    return false;
}

void ExportCategoryForm::WriteTabSettings(QWidget* tab, const QString& folder)
{
    if (tab == flashPage) {
        WriteParam(FlashExportTab::FolderSettingKey(), folder, true, 0);
        flashPage->WriteSettings();
        return;
    }
    if (tab != gifPage) {
        ExportForm::WriteTabSettings(tab, folder);
        return;
    }
    WriteParam(GifFolderKey, folder, true, 0);
    WriteParam("Giftrans", QString(), gifTransparentCheck->isChecked(), 0);
    // The loop choice is stored as the flag and the count as the number under the same key.
    // readGifSettings reads both back from "Gifloop".
    WriteParam("Gifloop", QString(), gifLoopButton->isChecked(), gifLoopSpin->value());
    WriteParam("Gifhtml", QString(), gifHtmlCheck->isChecked(), 0);
    WriteParam("Gifhead", QString(), gifHeaderCheck->isChecked(), 0);
    WriteParam("Gifplain", QString(), gifPlainTextCheck->isChecked(), 0);
    WriteParam("Gifbrowe", QString(), gifBrowserCheck->isChecked(), 0);
    // Number-only settings are written with the flag set, and their value goes in the number slot.
    WriteParam("Gifwidth", QString(), true, gifPageWidthSpin->value());
    WriteParam("Giffirst", QString(), true, gifFirstFrameSpin->value());
    WriteParam("Gifnorma", QString(), true, gifNormalFrameSpin->value());
    WriteParam("Gifsketc", QString(), true, gifSketchFrameSpin->value());
    WriteParam("Giflast", QString(), true, gifLastFrameSpin->value());
}

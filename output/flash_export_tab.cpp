/*
 * Builds the Flash tab's controls at fixed places. ReadSettings fills them from the settings and
 * applies the enabling and the preview, and WriteSettings stores them back. movieSettings_ keeps
 * the player bar's colour between the colour dialog, the preview and the movie. CatExportSWF makes
 * a movie maker that fills movieSettings_ from the boxes and runs the SWF export window. It calls
 * that maker directly, or lets the page writer call it when "Within html page" is checked.
 */
#include "output/flash_export_tab.h"

#include "animation/animation_settings.h"
#include "animation/player_bar.h"
#include "animation/swf_export_form.h"
#include "data/drawing_colors.h"
#include "data/name_helpers.h"
#include "data/settings_store.h"
#include "platform/bmp_file.h"
#include "platform/colour_dialog.h"
#include "platform/errors.h"
#include "platform/form.h"
#include "platform/key_filter.h"
#include "platform/message_dlg.h"
#include "platform/up_down_edit.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The preview's colour while the movie has no player bar.
constexpr BgrColor Silver = 12632256;
// Every movie made by this tab gets this factor, whether or not anti-aliasing is checked.
constexpr int AntialiasFactorOfMovies = 8;

// A setting's key, the default for an unset value, and the range its box allows.
struct NumberSetting {
    const char* key;
    int defaultValue;
    int minimum;
    int maximum;
};
// The delays in the order of their boxes, then the page width.
constexpr NumberSetting DelaySettings[4] = {
    {"Swffirst", 500, 1, 1000}, {"Swfnorma", 10, 1, 1000}, {"Swfsketc", 300, 1, 1000}, {"Swflast", 500, 1, 1000}};
constexpr NumberSetting WidthSetting = {"Swfwidth", 776, 350, 2000};
const char* const DelayCaptions[4] = {"First frame", "Normal frame", "Sketch frame", "Last frame"};

// A number setting; 0 or less gives its default.
int ReadNumber(const NumberSetting& setting)
{
    const int value = ReadParamNumber(setting.key);
    // A stored "Swfnorma" of 0 gives 10; a stored value above the box's range is not clamped here.
    return value <= 0 ? setting.defaultValue : value;
}

// The number in a box, brought into its range; its default when the box holds no number.
int NumberIn(const UpDownEdit* box, const NumberSetting& setting)
{
    bool ok = false;
    const int value = box->text().trimmed().toInt(&ok);
    // For a delay, " 1500 " gives 1000 and "abc" gives 500 for the first frame. Unlike ReadNumber,
    // "0" gives the minimum 1, not the default.
    return ok ? std::clamp(value, setting.minimum, setting.maximum) : setting.defaultValue;
}

QCheckBox* NewCheckBox(QWidget* parent, const QString& caption, int left, int top)
{
    auto* box = new QCheckBox(caption, parent);
    box->setGeometry(left, top, 180, 17);
    return box;
}

QList<BgrColor> CustomColours()
{
    QStringList list;
    FillCustomColorList(list, 2);
    QList<BgrColor> colours;
    // Only the first CustomColourCount entries are used; an entry that is no number becomes 0
    // through toInt.
    for (const QString& entry : list.mid(0, CustomColourCount))
        colours.append(BgrColor(entry.toInt()));
    return colours;
}

} // namespace

FlashExportTab::FlashExportTab(QWidget* parent, FlashPageWriter PageWriter)
    : QWidget(parent), pageWriter_(std::move(PageWriter))
{
    buttonsCheck = NewCheckBox(this, "Show buttons", 16, 16);
    colourButton = new QPushButton("Color...", this);
    colourButton->setGeometry(16, 40, 75, 25);
    playBarImage = new QLabel(this);
    playBarImage->setGeometry(100, 38, PlayerBarWidth, PlayerBarHeight);
    // The preview is a plain label, so its clicks are caught by eventFilter.
    playBarImage->installEventFilter(this);
    antialiasCheck = NewCheckBox(this, "Try using anti-alias", 16, 80);
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(DelayCaptions[i], this);
        label->setGeometry(16, 112 + 28 * i, 90, 17);
        auto* box = new UpDownEdit(this, 110, 108 + 28 * i, 45, DelaySettings[i].minimum, DelaySettings[i].maximum, 4);
        InstallKeyFilter(box->edit(), NumericKeyAllowed);
        (i == 0 ? firstDelayEdit : i == 1 ? normalDelayEdit : i == 2 ? sketchDelayEdit : lastDelayEdit) = box;
    }
    withinPageCheck = NewCheckBox(this, "Within html page", 260, 112);
    auto* pageLabel = new QLabel("Html page settings", this);
    pageLabel->setGeometry(260, 136, 180, 17);
    pageHeaderCheck = NewCheckBox(this, "Show header", 272, 156);
    pagePlainTextCheck = NewCheckBox(this, "Use plain text", 272, 176);
    auto* widthLabel = new QLabel("Page width", this);
    widthLabel->setGeometry(272, 200, 70, 17);
    pageWidthEdit = new UpDownEdit(this, 346, 196, 45, WidthSetting.minimum, WidthSetting.maximum, 4);
    InstallKeyFilter(pageWidthEdit->edit(), NumericKeyAllowed);
    browserCheck = NewCheckBox(this, "Open in default browser", 272, 224);
    // These are the controls that SwfHtmlCheckboxClick enables and disables together.
    pageControls_ = {pageLabel, pageHeaderCheck, pagePlainTextCheck, widthLabel, pageWidthEdit, browserCheck};
    // The controls sit at fixed places; the tab asks for room for all of them (the bar and the
    // page settings), so the export window grows to show them.
    setMinimumSize(100 + PlayerBarWidth + 16, 250);

    connect(withinPageCheck, &QCheckBox::clicked, this, &FlashExportTab::SwfHtmlCheckboxClick);
    connect(buttonsCheck, &QCheckBox::clicked, this, &FlashExportTab::SwfButtonsCheckboxClick);
    connect(colourButton, &QPushButton::clicked, this, &FlashExportTab::onPlayBarClicked);
    // A width that is no number, or outside the range, is put right when the box is left.
    connect(pageWidthEdit, &UpDownEdit::left, this, [this] { pageWidthEdit->setPosition(PageWidth()); });
}

void FlashExportTab::ReadSettings()
{
    QString text;
    bool filled = false;
    int colour = 0;
    // One setting holds both the checkbox (its flag) and the bar's colour (its number).
    ReadParam("Swfbutto", text, filled, colour);
    buttonsCheck->setChecked(filled);
    movieSettings_.ButtonColor = colour;
    withinPageCheck->setChecked(ParamFilled("Swfhtml"));
    pageHeaderCheck->setChecked(ParamFilled("Swfhead"));
    pagePlainTextCheck->setChecked(ParamFilled("Swfplain"));
    browserCheck->setChecked(ParamFilled("SwfBrowe"));
    pageWidthEdit->setPosition(ReadNumber(WidthSetting));
    for (int i = 0; i < 4; ++i)
        delayBoxes()[size_t(i)]->setPosition(ReadNumber(DelaySettings[i]));
    // setChecked does not emit clicked, so the handlers are called here to apply the enabling and
    // the preview.
    SwfHtmlCheckboxClick();
    SwfButtonsCheckboxClick();
}

void FlashExportTab::WriteSettings()
{
    // The colour is stored even with buttons off, so the last chosen colour comes back next time.
    WriteParam("Swfbutto", QString(), buttonsCheck->isChecked(), int(movieSettings_.ButtonColor));
    WriteParam("Swfhtml", QString(), withinPageCheck->isChecked(), 0);
    WriteParam("Swfhead", QString(), pageHeaderCheck->isChecked(), 0);
    WriteParam("Swfplain", QString(), pagePlainTextCheck->isChecked(), 0);
    WriteParam("SwfBrowe", QString(), browserCheck->isChecked(), 0);
    // Stored as filled, with the box's value already clamped into range.
    WriteParam(WidthSetting.key, QString(), true, PageWidth());
    for (int i = 0; i < 4; ++i)
        WriteParam(DelaySettings[i].key, QString(), true, Delay(i));
}

void FlashExportTab::SwfHtmlCheckboxClick()
{
    for (QWidget* control : pageControls_)
        control->setEnabled(withinPageCheck->isChecked());
}

void FlashExportTab::SwfButtonsCheckboxClick()
{
    const bool buttons = buttonsCheck->isChecked();
    colourButton->setEnabled(buttons);
    playBarImage->setEnabled(buttons);
    // While buttons are off, the preview turns silver, but the chosen colour stays in
    // movieSettings_.
    GetPlayBar(buttons ? movieSettings_.ButtonColor : Silver);
}

void FlashExportTab::GetPlayBar(BgrColor Colour)
{
    // The bar is painted in memory; the export writes its files when it needs them.
    playBarImage->setPixmap(QPixmap::fromImage(PaintPlayerBar(Colour).bar));
}

void FlashExportTab::onPlayBarClicked()
{
    // Makes clicks on the preview or the button do nothing while buttons are off.
    if (!buttonsCheck->isChecked())
        return;
    BgrColor colour = movieSettings_.ButtonColor;
    // A cancelled dialog leaves the colour and preview as they were.
    if (!ExecuteColorDialog(this, colour, CustomColours()))
        return;
    movieSettings_.ButtonColor = colour;
    GetPlayBar(colour);
}

bool FlashExportTab::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == playBarImage && event->type() == QEvent::MouseButtonRelease)
        onPlayBarClicked();
    // The event is passed on, not consumed.
    return QWidget::eventFilter(watched, event);
}

QString FlashExportTab::SaveFilter() const
{
    // The filter has the form "description|pattern".
    return withinPageCheck->isChecked() ? QStringLiteral("HTML files|*.html")
                                        : QStringLiteral("Macromedia flash (*.swf)|*.swf");
}

QString FlashExportTab::DefaultExtension() const
{
    return withinPageCheck->isChecked() ? QStringLiteral("html") : QStringLiteral("swf");
}

int FlashExportTab::Delay(int Index) const
{
    return NumberIn(delayBoxes()[size_t(Index)], DelaySettings[Index]);
}

int FlashExportTab::PageWidth() const
{
    return NumberIn(pageWidthEdit, WidthSetting);
}

bool FlashExportTab::CatExportSWF(const QString& ChosenFile)
{
    bool written = false;
    // Captures by reference, so written reports the last movie even when the page writer ignores
    // the maker's result. Each call overwrites movieSettings_, which MovieSettings then shows.
    const FlashMovieMaker makeMovie = [&](const QString& movie) {
        AnimationSettings& s = movieSettings_;
        s.FileName = movie;
        s.AsFlash = true;
        s.Transparent = false;
        s.PlayerButtons = buttonsCheck->isChecked();
        s.LoopForever = true;
        s.Loops = 0;
        s.FirstDelay = Delay(0);
        s.NormalDelay = Delay(1);
        s.SketchDelay = Delay(2);
        s.LastDelay = Delay(3);
        s.Antialias = antialiasCheck->isChecked();
        s.AntialiasFactor = AntialiasFactorOfMovies;
        SWFExportForm form(window());
        // The SWF window is modal over the export window; only mrOk counts as written.
        written = form.Export(s) == mrOk;
        return written;
    };
    if (!withinPageCheck->isChecked()) {
        makeMovie(ChosenFile);
        return written;
    }
    if (!pageWriter_)
        throw ProgramError("The export window gave the Flash tab no page writer");
    // written stays false if the writer never calls the maker or the movie failed.
    pageWriter_(ChosenFile, makeMovie);
    return written;
}

bool FlashExportTab::OpensResult() const
{
    // A bare movie is never opened.
    return withinPageCheck->isChecked() && browserCheck->isChecked();
}

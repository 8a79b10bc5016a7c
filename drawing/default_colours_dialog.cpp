/*
 * Builds a two-page window, Field and Players, whose widgets forward clicks to Rules and then
 * redraw from its state. Each page has a preview, a read-only selection box, a swatch, a More
 * Colors button and a palette. Preview clicks choose a slot or side in Rules, and palette or
 * colour-dialog picks go through pickColour. After a change, fillField redraws both previews into
 * fieldPicture_ and playersPicture_, fillRgb updates the labels and the shown page's swatch, and
 * drawColours refills both palettes. FormShow loads and backs up the defaults through Rules.Show
 * before drawing anything.
 */
#include "drawing/default_colours_dialog.h"

#include "drawing/colour_palette.h"
#include "drawing/colour_widgets.h"
#include "platform/colour_dialog.h"
#include "platform/dialog_controls.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

constexpr int ClientWidth = 400;
constexpr int ClientHeight = 327;
constexpr int ButtonTop = 288;

// The controls both pages have: a preview, the box naming the selection, its swatch with
// "More Colors " and the palette.
struct ColourPage {
    PreviewBox* preview;
    QLineEdit* selection;
    ColourSwatch* swatch;
    QPushButton* more;
    ColourPalette* palette;
};

// Adds a tab and builds its controls at fixed pixel positions: the preview at the left, and the
// selection box, swatch, button and palette in a column at x 208. The widgets are parented to the
// page, so the tab widget owns them; the caller keeps only the pointers.
ColourPage addColourPage(QTabWidget* pages, const QString& caption, const QString& selection)
{
    auto* page = new QWidget;
    pages->addTab(page, caption);
    ColourPage c;
    c.preview = new PreviewBox(page, 8, 8, FieldPreviewWidth, FieldPreviewHeight);
    c.selection = new QLineEdit(selection, page);
    c.selection->setReadOnly(true);
    c.selection->setGeometry(208, 8, 160, 24);
    c.swatch = new ColourSwatch(page, 208, 44);
    c.more = new QPushButton("More Colors ", page);
    c.more->setGeometry(264, 44, 104, 33);
    c.palette = new ColourPalette(page, 208, 84);
    return c;
}

}  // namespace

DefaultColoursDialog::DefaultColoursDialog(QWidget* parent) : DialogForm(parent)
{
    setWindowTitle("Edit default colors");
    setFixedSize(ClientWidth, ClientHeight);
    pages = new QTabWidget(this);
    // The tab widget stops 6 pixels above the row of foot buttons at ButtonTop.
    pages->setGeometry(0, 0, ClientWidth, ButtonTop - 6);
    pages->setStyleSheet("QTabBar::tab { min-width: 75px; }");

    // The selection boxes start from the labels Rules already holds, which carry over from one
    // showing to the next.
    const ColourPage field = addColourPage(pages, "Field", Rules.SlotLabel);
    fieldPreviewBox = field.preview;
    slotEdit = field.selection;
    fieldSwatch = field.swatch;
    fieldMoreButton = field.more;
    fieldPalette = field.palette;
    const ColourPage players = addColourPage(pages, "Players", Rules.SideLabel);
    playersPreviewBox = players.preview;
    sideEdit = players.selection;
    playersSwatch = players.swatch;
    playersMoreButton = players.more;
    playersPalette = players.palette;

    const FootButtons buttons = MakeFootButtons(this, 8, ButtonTop, 79);
    okButton = buttons.ok;
    cancelButton = buttons.cancel;
    defaultButton = buttons.byDefault;
    resetButton = buttons.reset;
    helpButton = buttons.help;

    // The colour under the click in the last drawn field picture chooses the slot, so
    // fieldPicture_ must match what the box shows; fillField keeps the two in step.
    connect(fieldPreviewBox, &PreviewBox::pressed, this, [this](QPoint at) {
        Rules.ClickFieldPreview(fieldPicture_.pixel(at.x(), at.y()));
        fillRgb();
    });
    connect(playersPreviewBox, &PreviewBox::pressed, this, [this](QPoint at) {
        // A click inside either offense circle's 17 x 17 square selects offense; any other point
        // goes to Rules, which selects defense only on a triangle's hit box and otherwise keeps
        // the current side.
        const bool onCircle = std::any_of(std::begin(OffenseCircleOrigins), std::end(OffenseCircleOrigins), [&](QPoint o) {
            return QRect(o, QSize(OffenseCircleSize, OffenseCircleSize)).contains(at);
        });
        if (onCircle)
            Rules.ClickOffense();
        else
            Rules.ClickPlayersPreview(at);
        fillRgb();
    });
    for (ColourPalette* palette : {fieldPalette, playersPalette})
        connect(palette, &ColourPalette::colourPicked, this, &DefaultColoursDialog::pickColour);
    // The swatch and the More Colors button of both pages open the same colour dialog for the
    // shown page's selection.
    for (ColourSwatch* swatch : {fieldSwatch, playersSwatch})
        connect(swatch, &ColourSwatch::clicked, this, &DefaultColoursDialog::onMoreColoursClicked);
    for (QPushButton* more : {fieldMoreButton, playersMoreButton})
        connect(more, &QPushButton::clicked, this, &DefaultColoursDialog::onMoreColoursClicked);
    connect(pages, &QTabWidget::currentChanged, this, &DefaultColoursDialog::onPageChanged);
    connect(okButton, &QPushButton::clicked, this, &DefaultColoursDialog::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &DefaultColoursDialog::onCancelClicked);
    setCancelButton(cancelButton);
    connect(defaultButton, &QPushButton::clicked, this, &DefaultColoursDialog::onDefaultClicked);
    connect(resetButton, &QPushButton::clicked, this, &DefaultColoursDialog::onResetClicked);
    connect(helpButton, &QPushButton::clicked, this, &DefaultColoursDialog::ShowHelp);
}

void DefaultColoursDialog::FormShow()
{
    Rules.Show();
    fillField();
    fillRgb();
    drawColours();
    okButton->setFocus();
}

void DefaultColoursDialog::fillField()
{
    DrawDefaultFieldPreview(fieldPicture_);
    fieldPreviewBox->show(fieldPicture_);
    DrawDefaultPlayersPreview(playersPicture_);
    playersPreviewBox->show(playersPicture_);
}

void DefaultColoursDialog::fillRgb()
{
    slotEdit->setText(Rules.SlotLabel);
    sideEdit->setText(Rules.SideLabel);
    // Only the shown page's swatch is set; the other keeps its colour until its page is shown,
    // when onPageChanged calls this again.
    ColourSwatch* swatch = Rules.Page == DefaultColoursPage::Field ? fieldSwatch : playersSwatch;
    swatch->setColour(Rules.SelectedColour());
}

void DefaultColoursDialog::drawColours()
{
    const QStringList colours = Rules.PaletteColours();
    playersPalette->setColours(colours);
    fieldPalette->setColours(colours);
}

void DefaultColoursDialog::pickColour(BgrColor colour)
{
    // A refused field colour leaves the previews as they were, and fillRgb then shows the
    // selection's unchanged colour.
    if (Rules.PickColour(colour))
        fillField();
    fillRgb();
}

void DefaultColoursDialog::onPageChanged()
{
    // Tab 0 is Field; any other index means Players.
    Rules.Page = pages->currentIndex() == 0 ? DefaultColoursPage::Field : DefaultColoursPage::Players;
    fillField();
    okButton->setFocus();
    fillRgb();
}

void DefaultColoursDialog::onMoreColoursClicked()
{
    BgrColor colour = Rules.SelectedColour();
    // Cancelling the colour dialog changes nothing; a chosen colour goes through the same check as
    // a palette pick, and the palettes are then redrawn from Rules.PaletteColours.
    if (!ExecuteColorDialog(this, colour, CustomColours(Rules.PaletteColours())))
        return;
    pickColour(colour);
    drawColours();
}

void DefaultColoursDialog::onDefaultClicked()
{
    // Default resets only the shown page's colours, while Reset restores the backup made in Show
    // for both pages.
    Rules.Default();
    fillField();
    fillRgb();
    drawColours();
}

void DefaultColoursDialog::onResetClicked()
{
    Rules.Reset();
    fillField();
    fillRgb();
    drawColours();
}

void DefaultColoursDialog::onOkClicked()
{
    // The settings are written before the dialog closes.
    Rules.Ok();
    accept();
}

void DefaultColoursDialog::onCancelClicked()
{
    reject();
}

// Cancel and any other rejection, such as closing the window, restore the backed-up colours
// through Rules.Cancel.
void DefaultColoursDialog::reject()
{
    Rules.Cancel();
    DialogForm::reject();
}

QString DefaultColoursDialog::HelpTopic() const
{
    // The help topic follows the shown page.
    return Rules.Page == DefaultColoursPage::Field ? "Changecourtcolors" : "Changedefaultplayercolors";
}

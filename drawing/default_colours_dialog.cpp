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
    PageControl1 = new QTabWidget(this);
    PageControl1->setGeometry(0, 0, ClientWidth, ButtonTop - 6);
    PageControl1->setStyleSheet("QTabBar::tab { min-width: 75px; }");

    const ColourPage field = addColourPage(PageControl1, "Field", Rules.SlotLabel);
    Image1 = field.preview;
    Edit1 = field.selection;
    Image5 = field.swatch;
    BitBtn3 = field.more;
    Image4 = field.palette;
    const ColourPage players = addColourPage(PageControl1, "Players", Rules.SideLabel);
    Image3 = players.preview;
    Edit3 = players.selection;
    Image6 = players.swatch;
    BitBtn12 = players.more;
    Image2 = players.palette;

    const FootButtons buttons = MakeFootButtons(this, 8, ButtonTop, 79);
    BitBtn1 = buttons.ok;
    BitBtn4 = buttons.cancel;
    BitBtn5 = buttons.byDefault;
    BitBtn7 = buttons.reset;
    BitBtn6 = buttons.help;

    connect(Image1, &PreviewBox::pressed, this, [this](QPoint at) {
        Rules.ClickFieldPreview(fieldPicture_.pixel(at.x(), at.y()));
        fillrgb();
    });
    connect(Image3, &PreviewBox::pressed, this, [this](QPoint at) {
        const bool onCircle = std::any_of(std::begin(OffenseCircleOrigins), std::end(OffenseCircleOrigins), [&](QPoint o) {
            return QRect(o, QSize(OffenseCircleSize, OffenseCircleSize)).contains(at);
        });
        if (onCircle)
            Rules.ClickOffense();
        else
            Rules.ClickPlayersPreview(at);
        fillrgb();
    });
    for (ColourPalette* palette : {Image4, Image2})
        connect(palette, &ColourPalette::colourPicked, this, &DefaultColoursDialog::pickColour);
    for (ColourSwatch* swatch : {Image5, Image6})
        connect(swatch, &ColourSwatch::clicked, this, &DefaultColoursDialog::BitBtn3Click);
    for (QPushButton* more : {BitBtn3, BitBtn12})
        connect(more, &QPushButton::clicked, this, &DefaultColoursDialog::BitBtn3Click);
    connect(PageControl1, &QTabWidget::currentChanged, this, &DefaultColoursDialog::PageControl1Change);
    connect(BitBtn1, &QPushButton::clicked, this, &DefaultColoursDialog::BitBtn1Click);
    connect(BitBtn4, &QPushButton::clicked, this, &DefaultColoursDialog::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &DefaultColoursDialog::BitBtn5Click);
    connect(BitBtn7, &QPushButton::clicked, this, &DefaultColoursDialog::BitBtn7Click);
    connect(BitBtn6, &QPushButton::clicked, this, &DefaultColoursDialog::ShowHelp);
}

void DefaultColoursDialog::FormShow()
{
    Rules.Show();
    fillfield();
    fillrgb();
    drawcolors();
    BitBtn1->setFocus();
}

void DefaultColoursDialog::fillfield()
{
    DrawDefaultFieldPreview(fieldPicture_);
    Image1->show(fieldPicture_);
    DrawDefaultPlayersPreview(playersPicture_);
    Image3->show(playersPicture_);
}

void DefaultColoursDialog::fillrgb()
{
    Edit1->setText(Rules.SlotLabel);
    Edit3->setText(Rules.SideLabel);
    ColourSwatch* swatch = Rules.Page == DefaultColoursPage::Field ? Image5 : Image6;
    swatch->setColour(Rules.SelectedColour());
}

void DefaultColoursDialog::drawcolors()
{
    const QStringList colours = Rules.PaletteColours();
    Image2->setColours(colours);
    Image4->setColours(colours);
}

void DefaultColoursDialog::pickColour(BgrColor colour)
{
    if (Rules.PickColour(colour))
        fillfield();
    fillrgb();
}

void DefaultColoursDialog::PageControl1Change()
{
    Rules.Page = PageControl1->currentIndex() == 0 ? DefaultColoursPage::Field : DefaultColoursPage::Players;
    fillfield();
    BitBtn1->setFocus();
    fillrgb();
}

void DefaultColoursDialog::BitBtn3Click()
{
    BgrColor colour = Rules.SelectedColour();
    if (!ExecuteColorDialog(this, colour, CustomColours(Rules.PaletteColours())))
        return;
    pickColour(colour);
    drawcolors();
}

void DefaultColoursDialog::BitBtn5Click()
{
    Rules.Default();
    fillfield();
    fillrgb();
    drawcolors();
}

void DefaultColoursDialog::BitBtn7Click()
{
    Rules.Reset();
    fillfield();
    fillrgb();
    drawcolors();
}

void DefaultColoursDialog::BitBtn1Click()
{
    Rules.Ok();
    accept();
}

void DefaultColoursDialog::BitBtn4Click()
{
    reject();
}

void DefaultColoursDialog::reject()
{
    Rules.Cancel();
    DialogForm::reject();
}

QString DefaultColoursDialog::HelpTopic() const
{
    return Rules.Page == DefaultColoursPage::Field ? "Changecourtcolors" : "Changedefaultplayercolors";
}

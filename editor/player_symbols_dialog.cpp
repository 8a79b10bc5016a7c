/*
 * Builds the symbol-choice window and ties its buttons to PlayerSymbolsRules, which edits the side
 * records in the program state directly. Each side has six radio buttons and six preview boxes,
 * and clicking either calls Rules.Choose and then refresh, which redraws every preview from the
 * records. FormShow must call Rules.Show before the first refresh so the records are reloaded and
 * backed up. Reset and Cancel restore that backup.
 */
#include "editor/player_symbols_dialog.h"

#include "data/program_state.h"
#include "drawing/colour_widgets.h"
#include "platform/dialog_controls.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace {
constexpr int ChoicePitch = 62;

// Offense is 0 and defense 1; this is the index into groups_ and pictures_.
int sideIndex(PlayerSide side)
{
    return side == PlayerSide::Offense ? 0 : 1;
}
}  // namespace

PlayerSymbolsDialog::PlayerSymbolsDialog(QWidget* parent) : DialogForm(parent)
{
    setWindowTitle("Change player symbols");
    // Without the close button the window closes through OK or Cancel. reject is overridden, so a
    // rejection by any other route still restores the side records.
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    setFixedSize(400, 207);
    addSide(PlayerSide::Offense, "Offense", 8);
    addSide(PlayerSide::Defense, "Defense", 86);
    const FootButtons buttons = MakeFootButtons(this, 8, 166, 79);
    okButton = buttons.ok;
    cancelButton = buttons.cancel;
    defaultButton = buttons.byDefault;
    resetButton = buttons.reset;
    helpButton = buttons.help;
    connect(okButton, &QPushButton::clicked, this, &PlayerSymbolsDialog::OkClick);
    connect(cancelButton, &QPushButton::clicked, this, &PlayerSymbolsDialog::reject);
    connect(defaultButton, &QPushButton::clicked, this, [this] {
        Rules.Default();
        refresh();
    });
    connect(resetButton, &QPushButton::clicked, this, [this] {
        Rules.Reset();
        refresh();
    });
    connect(helpButton, &QPushButton::clicked, this, &PlayerSymbolsDialog::ShowHelp);
}

void PlayerSymbolsDialog::addSide(PlayerSide Side, const QString& Caption, int Top)
{
    auto* group = new QGroupBox(Caption, this);
    group->setGeometry(8, Top, 384, 72);
    auto* buttons = new QButtonGroup(this);
    groups_[sideIndex(Side)] = buttons;
    auto& radios = Side == PlayerSide::Offense ? offenseButtons : defenseButtons;
    auto& previews = Side == PlayerSide::Offense ? offensePreviews : defensePreviews;
    // Choices sit 62 pixels apart from x = 10, so the sixth starts at 320. Each preview box starts
    // 18 pixels to the right of its radio button.
    for (int k = 0; k < SymbolChoiceCount; ++k) {
        const int x = 10 + ChoicePitch * k;
        radios[k] = new QRadioButton(group);
        radios[k]->setGeometry(x, 32, 18, 18);
        buttons->addButton(radios[k], k);
        previews[k] = new PreviewBox(group, x + 18, 24, SymbolPreviewWidth, SymbolPreviewHeight);
        pictures_[sideIndex(Side)][k] = std::make_unique<Canvas>(SymbolPreviewWidth, SymbolPreviewHeight);
        const QString code = SymbolChoicesOf(Side)[k].code;
        // The code is captured by value, so each button keeps the code of its own position. The
        // radio button and its preview box both choose it.
        const auto choose = [this, Side, code] {
            Rules.Choose(Side, code);
            refresh();
        };
        connect(radios[k], &QRadioButton::clicked, this, choose);
        connect(previews[k], &PreviewBox::pressed, this, choose);
    }
}

void PlayerSymbolsDialog::SetSymbolPalettes(ClientDataSet* Offense, ClientDataSet* Defense)
{
    offensePalette_ = Offense;
    defensePalette_ = Defense;
}

const Canvas& PlayerSymbolsDialog::PreviewOf(PlayerSide Side, int Choice) const
{
    return *pictures_[sideIndex(Side)][Choice];
}

void PlayerSymbolsDialog::FormShow()
{
    Rules.Show();
    refresh();
}

void PlayerSymbolsDialog::refresh()
{
    for (PlayerSide side : {PlayerSide::Offense, PlayerSide::Defense}) {
        QButtonGroup* group = groups_[sideIndex(side)];
        const QString code = Rules.SideRecord(side).Text;
        // An exclusive group cannot uncheck its checked button, so exclusivity is lifted while the
        // ticks are set. Otherwise a record code that matches none of the six would leave the old
        // tick on.
        group->setExclusive(false);
        for (int k = 0; k < SymbolChoiceCount; ++k) {
            const bool ticked = SymbolChoicesOf(side)[k].code == code;
            group->button(k)->setChecked(ticked);
            Canvas& picture = *pictures_[sideIndex(side)][k];
            // Every preview is redrawn, not just the changed ones, because the frame colour shows
            // which one is ticked.
            DrawSymbolChoice(picture, side, SymbolChoicesOf(side)[k].code, ticked);
            (side == PlayerSide::Offense ? offensePreviews : defensePreviews)[k]->show(picture);
        }
        group->setExclusive(true);
    }
}

void PlayerSymbolsDialog::OkClick()
{
    // The settings are written before the palettes move. Each palette moves only if one was
    // handed, and a code outside the six moves it to the side's fallback type.
    Rules.Ok();
    if (offensePalette_)
        RepositionSymbolPalette(*offensePalette_, PaletteTypeOfCode(PlayerSide::Offense, State().colours.offense.Text));
    if (defensePalette_)
        RepositionSymbolPalette(*defensePalette_, PaletteTypeOfCode(PlayerSide::Defense, State().colours.defense.Text));
    accept();
}

void PlayerSymbolsDialog::reject()
{
    Rules.Cancel();
    DialogForm::reject();
}

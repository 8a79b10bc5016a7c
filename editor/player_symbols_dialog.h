#pragma once
// The "Change player symbols" window: which symbol shape the offense and the defense players get.
//
// The main window's "Change Symbols..." command stores the text being edited, hands its offense
// and defense symbol palettes with SetSymbolPalettes() and calls ShowModal(). OK writes the
// settings rows "Offense" and "Defense", leaves the choice in the program's side colours
// and moves each palette to the chosen shape at the same player number; Cancel leaves records,
// settings and palettes as they were. Parts already drawn keep their types.
#include "editor/player_symbols_rules.h"
#include "platform/canvas.h"
#include "platform/dialog_form.h"

#include <array>
#include <memory>

class PreviewBox;
class QButtonGroup;
class QPushButton;
class QRadioButton;

class PlayerSymbolsDialog : public DialogForm {
    Q_OBJECT
public:
    explicit PlayerSymbolsDialog(QWidget* parent = nullptr);

    PlayerSymbolsRules Rules;

    // The six choices of each side, in the order of SymbolChoicesOf.
    std::array<QRadioButton*, SymbolChoiceCount> offenseButtons{};
    std::array<QRadioButton*, SymbolChoiceCount> defenseButtons{};
    std::array<PreviewBox*, SymbolChoiceCount> offensePreviews{};
    std::array<PreviewBox*, SymbolChoiceCount> defensePreviews{};
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* defaultButton = nullptr;
    QPushButton* resetButton = nullptr;
    QPushButton* helpButton = nullptr;

    // The main window's palettes of offense and defense symbols (none: nothing to move).
    void SetSymbolPalettes(ClientDataSet* Offense, ClientDataSet* Defense);
    // The pictures last drawn in the preview boxes.
    const Canvas& PreviewOf(PlayerSide Side, int Choice) const;

    void FormShow() override;
    QString HelpTopic() const override { return "appearanceplayers"; }
    void OkClick();
    void reject() override;

private:
    void addSide(PlayerSide Side, const QString& Caption, int Top);
    // Ticks the buttons of the records' codes and draws the previews.
    void refresh();

    std::array<std::array<std::unique_ptr<Canvas>, SymbolChoiceCount>, 2> pictures_{};
    std::array<QButtonGroup*, 2> groups_{};
    ClientDataSet* offensePalette_ = nullptr;
    ClientDataSet* defensePalette_ = nullptr;
};

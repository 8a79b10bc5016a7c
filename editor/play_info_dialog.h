#pragma once
// The "Edit play info" window: number of players, number of balls, minimum age, quality and
// three sub categories of the current play.
//
// The main window's "Play &Info..." command flags the play as modified, calls SetPlay() with the
// type, category and name of its three boxes and then ShowModal(). OK writes the play row of
// playTable (the play data file gets it when the play is next stored); Cancel and Escape
// write nothing.
#include "editor/play_info_rules.h"
#include "platform/dialog_form.h"

#include <array>

class NumberButtons;
class QComboBox;
class QPushButton;
class UpDownEdit;

class PlayInfoDialog : public DialogForm {
    Q_OBJECT
public:
    explicit PlayInfoDialog(QWidget* parent = nullptr);

    PlayInfoRules Rules;

    // The boxes "Nr of players:", "Nr of balls:" and "Minimum age:".
    std::array<UpDownEdit*, 3> countBoxes{};
    NumberButtons* qualityButtons = nullptr;
    std::array<QComboBox*, 3> subcategoryBoxes{};
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;

    // The play the next showing edits.
    void SetPlay(const QString& Playtype, const QString& Category, const QString& Drillname);
    void FormShow() override;
    QString HelpTopic() const override { return "editplayinfo"; }
    void OkClick();

private:
    QString playtype_, category_, drillname_;
};

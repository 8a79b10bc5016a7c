#pragma once
// The colour records of fields and sides and the program's colour slots: plain values that the
// part routines and colour lists read and the renderers and colour dialogs share.
#include "platform/color.h"

#include <QString>
#include <array>

// One colour slot: for a side, whether its symbols are filled, their colour and the symbol code
// chosen for it; in a field slot only the colour is used.
struct Colors {
    bool Filled = false;
    BgrColor Color = 0;
    QString Text;
    bool operator==(const Colors&) const = default;
};

// The four colour slots of a field, numbered 0 to 3.
constexpr int FieldSlotCount = 4;
using Fieldtype = std::array<Colors, FieldSlotCount>;

// The program's colours of fields and sides, read from the settings at start and changed by
// the default colour and player symbol dialogs, which keep a backup to go back to on Cancel.
struct ColourSlots {
    Fieldtype defaultField{};
    Fieldtype defaultFieldBackup{};
    Colors offense;
    Colors offenseBackup;
    Colors defense;
    Colors defenseBackup;
    // While set, every renderer draws in black, white and grey.
    bool blackAndWhite = false;

    void backUpSides()
    {
        offenseBackup = offense;
        defenseBackup = defense;
    }
    void restoreSides()
    {
        offense = offenseBackup;
        defense = defenseBackup;
    }
    void backUp()
    {
        defaultFieldBackup = defaultField;
        backUpSides();
    }
    void restore()
    {
        defaultField = defaultFieldBackup;
        restoreSides();
    }
};

// Keeps the black-and-white mode while it lives and puts it back when it ends, also by an
// error: drawing a court sets the mode for that court, and a preview or an export picture must
// not change how the shown drawing is drawn.
class KeptBlackAndWhite {
public:
    explicit KeptBlackAndWhite(ColourSlots& colours) : colours_(colours), saved_(colours.blackAndWhite) {}
    ~KeptBlackAndWhite() { colours_.blackAndWhite = saved_; }
    KeptBlackAndWhite(const KeptBlackAndWhite&) = delete;
    KeptBlackAndWhite& operator=(const KeptBlackAndWhite&) = delete;
    bool saved() const { return saved_; }

private:
    ColourSlots& colours_;
    bool saved_;
};

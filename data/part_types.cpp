// Groups of part type names and their default drawing levels.
#include "data/part_types.h"

#include <QSet>

namespace {

// Built once on the first call and shared after; all names are lower case, and the set holds the
// equipment names too, so IsSymbolType is also true for them.
const QSet<QString>& symbolNames()
{
    static const QSet<QString> names = {"circle", "triangle", "circlef", "triangf", "otriangl", "dcircle", "ochair",
                                        "dchair", "osquare", "dsquare", "opop", "dpop", "ocross", "ncross", "cross",
                                        "crossf", "coach", "pylon", "rack", "goal"};
    return names;
}

const QSet<QString>& lineEndNames()
{
    static const QSet<QString> names = {"ploop", "ppass", "pdribbel", "pscreen", "pshot", "pback", "pfast"};
    return names;
}

const QSet<QString>& lineNames()
{
    static const QSet<QString> names = {"loop", "pass", "dribbel", "screen", "shot", "back", "fast"};
    return names;
}

} // namespace

bool IsSymbolType(const QString& Type)
{
    // Lowered first, so "Circle" and "CIRCLE" match.
    return symbolNames().contains(Type.toLower());
}

bool IsEquipmentType(const QString& Type)
{
    const QString name = Type.toLower();
    return name == u"pylon" || name == u"rack" || name == u"goal";
}

bool IsBallType(const QString& Type)
{
    const QString name = Type.toLower();
    return name == u"ball" || name == u"ballf";
}

bool IsLineType(const QString& Type)
{
    // No lowering here, unlike the symbol and ball checks; DefaultLevelOfType passes a lowered
    // name, so there letter case does not matter.
    return lineNames().contains(Type) || lineEndNames().contains(Type);
}

bool IsLineEndType(const QString& Type)
{
    return lineEndNames().contains(Type);
}

int DefaultLevelOfType(const QString& Type)
{
    const QString name = Type.toLower();
    if (name == u"court")
        return CourtLevel;
    // Equipment is a subset of the symbols, so it has to be picked out inside this branch to get
    // EquipmentLevel.
    if (IsSymbolType(name))
        return IsEquipmentType(name) ? EquipmentLevel : SymbolLevel;
    if (IsBallType(name))
        return BallLevel;
    if (IsLineType(name))
        return LineLevel;
    if (name == u"text")
        return TextLevel;
    // Every unmatched name, the empty one included, lands here.
    return ZoneLevel;
}

bool IsChainEndType(const QString& Type)
{
    return IsLineEndType(Type) || Type == u"ppoly";
}

QString EndFormOfType(const QString& Type)
{
    // Case counts here: "pass" gives "ppass", but "PASS" is no end form and gives "pPASS".
    if (IsChainEndType(Type))
        return Type;
    return "p" + Type;
}

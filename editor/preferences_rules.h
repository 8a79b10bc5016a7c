#pragma once
// What the preferences window does with the settings, without its window: the values of its
// four tabs as read from the stores, the save of one tab, the mail identity checks, the zoom
// rule, the logo copies in the play root with their clean-up, and the play root change.
#include "platform/color.h"

#include <QString>
#include <QStringList>
#include <array>

// The default text font as the window edits it.
struct DefaultTextFont {
    QString Name;
    qint32 Size = 0;
    quint8 Bold = 0;
    quint8 Italic = 0;
    quint8 Underline = 0;
    quint8 StrikeOut = 0;
    BgrColor Colour = 0;
    bool operator==(const DefaultTextFont&) const = default;
};

// The tabs in the window's order.
enum class PreferencesTab { DefaultFont, MailIdentity, Export, Miscellaneous };

// The settings keys of the check boxes of "Miscellaneous", in the window's order.
extern const std::array<const char*, 6> MiscellaneousKeys;

// Every control's value.
struct PreferenceValues {
    DefaultTextFont Font;
    QString Name;
    QString Address;
    QString Server;
    bool InternalMail = false;
    bool Png = false;
    bool Antialias = false;
    bool OldPrint = false;
    QString Logo;
    std::array<bool, 6> Flags{};
    QString Zoom;
    bool operator==(const PreferenceValues&) const = default;
};

// Which edit a refused mail identity points at.
enum class MailField { None, Address, Server };

class PreferencesRules {
public:
    // Reads every tab from the stores; the values become the snapshot and the saved logo.
    PreferenceValues Load();
    // Whether the values of the tab differ from the snapshot.
    bool TabDiffers(PreferencesTab Tab, const PreferenceValues& Now) const;
    // Writes the tab's settings. Only the mail identity can be refused: false with the message
    // and the edit to focus, nothing written.
    bool Save(PreferencesTab Tab, const PreferenceValues& Now, QString& Message, MailField& Focus);
    // The zoom as the edit shows it after leaving it: not a number 100, else within 50 to 150.
    static QString LeftZoom(const QString& Text);

    // The program folder's own logo.
    static QString DefaultLogo();
    // Copies the picture into the play root as a 270 x 180 bitmap under its lower-cased base
    // name, with the 8-bit copy beside it, and gives the copy's path. A copy an earlier choice
    // made while the window was open goes first. Raises the picture loader's errors.
    QString ChooseLogo(const QString& Picture);
    // Cancel: the chosen copy goes unless it is the saved logo or the default one.
    void CancelLogo(const QString& Chosen);
    const QString& SavedLogo() const { return savedLogo_; }
    // True for a logo copy this program writes: a ".bmp" file right inside the play root whose
    // name is in lower case. Anything else is never deleted.
    static bool OwnLogoFile(const QString& Path);

    // The hidden play root group: a writable folder is stored for this user and computer and
    // true is given; an unwritable one is ignored.
    static bool ChangeDatabasePath(QString& Folder);
    static QString DatabasePath();

    PreferenceValues Snapshot;

private:
    bool saveMail(const PreferenceValues& Now, QString& Message, MailField& Focus);
    void saveExport(const PreferenceValues& Now);
    void deleteLogo(const QString& Path) const;

    QString savedLogo_;
    QString browsedLogo_;
};


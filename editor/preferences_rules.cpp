/*
 * Loads, compares and saves the preference tabs against the stored settings, and manages the logo
 * files and the database folder. Load reads every setting into a PreferenceValues and keeps a copy
 * in Snapshot. TabDiffers compares one tab of the window's values with that copy, and Save writes
 * one tab and updates only that tab's part of Snapshot, so Load must come first. Two logo paths
 * are tracked: savedLogo_ is the logo in the settings and browsedLogo_ the last picture converted
 * by ChooseLogo. deleteLogo removes replaced copies, but only files that OwnLogoFile accepts.
 */
#include "editor/preferences_rules.h"

#include "data/folders.h"
#include "data/logo_path.h"
#include "data/mail_checks.h"
#include "data/name_helpers.h"
#include "data/program_state.h"
#include "data/settings_store.h"
#include "data/system_queries.h"
#include "editor/startup_rules.h"
#include "platform/errors.h"
#include "platform/images.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// The order sets the index into PreferenceValues::Flags for both Load and Save.
const std::array<const char*, 6> MiscellaneousKeys = {"Showall", "Automove", "Keepdown",
                                                      "Showhis", "Antiexp",  "Loadlist"};

namespace {

const QString DatabasePathKey = QStringLiteral("DatabasePath");
constexpr int LogoWidth = 270;
constexpr int LogoHeight = 180;
constexpr int ExportAntialiasFactor = 8;
constexpr int ZoomMinimum = 50;
constexpr int ZoomMaximum = 150;
constexpr int ZoomDefault = 100;

// Stores only the filled flag, with an empty text and number 0.
void writeFlag(const QString& key, bool on)
{
    WriteParam(key, QString(), on, 0);
}

// The copy sits in the same folder, under the name Bmp256Name gives.
QString twinOf(const QString& path)
{
    const QFileInfo file(path);
    return file.path() + '/' + Bmp256Name(file.fileName());
}

}  // namespace

PreferenceValues PreferencesRules::Load()
{
    PreferenceValues v;
    v.Font.Name = ParamText("Fname1");
    v.Font.Size = ParamNumber("Fsize");
    v.Font.Bold = ParamFilled("Fbold");
    v.Font.Italic = ParamFilled("Fitalic");
    v.Font.Underline = ParamFilled("Funder");
    v.Font.StrikeOut = ParamFilled("Fstrike");
    v.Font.Colour = ParamNumber("Fcolor");

    v.Name = ParamText("Yournam");
    const QString local = ParamText("Yourmai");
    // The address is stored in two rows. An empty local part gives the domain alone, with no @.
    v.Address = local + (local.isEmpty() ? QString() : QStringLiteral("@")) + ParamText("Yourdns");
    v.Server = ParamText("Yoursmt");
    // Internal mail needs both the filled flag of the server row and a non-empty server name.
    v.InternalMail = ParamFilled("Yoursmt") && !v.Server.isEmpty();

    v.Png = ParamFilled("Htmlpng");
    v.Antialias = ParamNumber("Antiexp2") != 0;
    v.OldPrint = ParamFilled("Oldprint");
    v.Logo = LogoPath();
    // savedLogo_ holds the logo on file so a later change can delete it. browsedLogo_ starts empty
    // because no picture has been converted yet.
    savedLogo_ = v.Logo;
    browsedLogo_.clear();

    for (size_t i = 0; i < MiscellaneousKeys.size(); ++i)
        v.Flags[i] = ParamFilled(MiscellaneousKeys[i]);
    v.Zoom = QString::number(ParamNumber("Zfactor"));
    Snapshot = v;
    return v;
}

// Compares only the given tab's fields with Snapshot.
bool PreferencesRules::TabDiffers(PreferencesTab Tab, const PreferenceValues& Now) const
{
    const PreferenceValues& s = Snapshot;
    switch (Tab) {
    case PreferencesTab::DefaultFont:
        return Now.Font != s.Font;
    case PreferencesTab::MailIdentity:
        return Now.Name != s.Name || Now.Address != s.Address || Now.Server != s.Server ||
               Now.InternalMail != s.InternalMail;
    case PreferencesTab::Export:
        return Now.Png != s.Png || Now.Antialias != s.Antialias || Now.OldPrint != s.OldPrint || Now.Logo != s.Logo;
    case PreferencesTab::Miscellaneous:
        return Now.Flags != s.Flags || Now.Zoom != s.Zoom;
    }
    return false;
}

// Focus starts at None, and only a failed mail check sets it or writes Message. Every other tab
// returns true.
bool PreferencesRules::Save(PreferencesTab Tab, const PreferenceValues& Now, QString& Message, MailField& Focus)
{
    Focus = MailField::None;
    switch (Tab) {
    case PreferencesTab::DefaultFont:
        WriteParam("Fname1", Now.Font.Name, false, 0);
        WriteParam("Fsize", QString(), false, Now.Font.Size);
        writeFlag("Fbold", Now.Font.Bold);
        writeFlag("Fitalic", Now.Font.Italic);
        writeFlag("Funder", Now.Font.Underline);
        writeFlag("Fstrike", Now.Font.StrikeOut);
        WriteParam("Fcolor", QString(), false, int(Now.Font.Colour));
        Snapshot.Font = Now.Font;
        return true;
    case PreferencesTab::MailIdentity:
        return saveMail(Now, Message, Focus);
    case PreferencesTab::Export:
        saveExport(Now);
        return true;
    case PreferencesTab::Miscellaneous: {
        for (size_t i = 0; i < MiscellaneousKeys.size(); ++i)
            writeFlag(MiscellaneousKeys[i], Now.Flags[i]);
        // The zoom is normalised before it is written, and Snapshot keeps the normalised text, so
        // "200" is written and kept as 150.
        const QString zoom = LeftZoom(Now.Zoom);
        WriteParam("Zfactor", QString(), false, zoom.toInt());
        Snapshot.Flags = Now.Flags;
        Snapshot.Zoom = zoom;
        return true;
    }
    }
    return false;
}

bool PreferencesRules::saveMail(const PreferenceValues& Now, QString& Message, MailField& Focus)
{
    if (!Now.InternalMail) {
        // Without the program's own mail client the address is not checked and stays as stored.
        WriteParam("Yournam", Now.Name, true, 0);
        // Writing the stored address parts again keeps them and sets their filled flag. The server
        // row is written unfilled, which Load reads as internal mail off.
        WriteParam("Yourmai", ParamText("Yourmai"), true, 0);
        WriteParam("Yourdns", ParamText("Yourdns"), true, 0);
        WriteParam("Yoursmt", Now.Server, false, 0);
        // Snapshot.Address stays as it was, matching the stored address that was kept.
        Snapshot.Name = Now.Name;
        Snapshot.Server = Now.Server;
        Snapshot.InternalMail = false;
        return true;
    }
    const QString name = Now.Name.trimmed();
    const QString address = Now.Address.trimmed();
    QString local;
    QString domain;
    QString problem;
    // The first three checks point the window at the address field, and the fourth points it at
    // the server.
    Focus = MailField::Address;
    if (!SplitMailAddress(address, local, domain)) {
        // An address that SplitMailAddress cannot split is reported as missing or as lacking an @,
        // depending on whether the trimmed text is empty.
        Message = address.isEmpty() ? QStringLiteral("No e-mail address") : QStringLiteral("No @ found in e-mail address");
        return false;
    }
    if (!CheckMailName(local, problem)) {
        Message = "E-mail address before @ is not correct:\r" + problem;
        return false;
    }
    if (!CheckMailDomain(domain, problem)) {
        Message = "E-mail address after @ is not correct:\r" + problem;
        return false;
    }
    const QString server = Now.Server.trimmed();
    if (!CheckMailDomain(server, problem)) {
        Focus = MailField::Server;
        Message = "Server name is not correct:\r" + problem;
        return false;
    }
    Focus = MailField::None;
    // The trimmed values are stored, while Snapshot takes the texts as typed so it matches the
    // window's fields.
    WriteParam("Yournam", name, true, 0);
    WriteParam("Yourmai", local, true, 0);
    WriteParam("Yourdns", domain, true, 0);
    WriteParam("Yoursmt", server, true, 0);
    Snapshot.Name = Now.Name;
    Snapshot.Address = Now.Address;
    Snapshot.Server = Now.Server;
    Snapshot.InternalMail = true;
    return true;
}

void PreferencesRules::saveExport(const PreferenceValues& Now)
{
    writeFlag("Htmlpng", Now.Png);
    // Antialiasing is stored as factor 8 or 0 in two rows, each with the flag.
    const int factor = Now.Antialias ? ExportAntialiasFactor : 0;
    WriteParam("Antiexp2", QString(), Now.Antialias, factor);
    WriteParam("Antiexp3", QString(), Now.Antialias, factor);
    writeFlag("Oldprint", Now.OldPrint);
    WriteParam("Logopath", Now.Logo, true, 0);
    // The previously saved logo is deleted when it is replaced. deleteLogo leaves the default
    // logo, and any file OwnLogoFile refuses, in place.
    if (savedLogo_ != Now.Logo)
        deleteLogo(savedLogo_);
    savedLogo_ = Now.Logo;
    browsedLogo_.clear();
    Snapshot.Png = Now.Png;
    Snapshot.Antialias = Now.Antialias;
    Snapshot.OldPrint = Now.OldPrint;
    Snapshot.Logo = Now.Logo;
}

QString PreferencesRules::LeftZoom(const QString& Text)
{
    bool number = false;
    // Example: " 120 " gives "120", "30" gives "50" and "abc" gives "100".
    const int zoom = Text.trimmed().toInt(&number);
    if (!number)
        return QString::number(ZoomDefault);
    return QString::number(std::clamp(zoom, ZoomMinimum, ZoomMaximum));
}

QString PreferencesRules::DefaultLogo()
{
    return State().folders.program + QStringLiteral("logo.bmp");
}

QString PreferencesRules::ChooseLogo(const QString& Picture)
{
    const QImage loaded = LoadPicture(Picture);
    // Scaled to 270 by 180 whatever the picture's proportions.
    const QImage logo = loaded.convertToFormat(QImage::Format_RGB32)
                            .scaled(LogoWidth, LogoHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The name is lower-cased with .bmp added, so "Team.PNG" becomes "team.bmp" in the play
    // folder. That is the form OwnLogoFile accepts, so the copy can be deleted later.
    const QString target = State().folders.playRoot + QFileInfo(Picture).completeBaseName().toLower() + ".bmp";
    // The last converted picture is removed unless it is the file about to be rewritten or the
    // saved logo.
    if (browsedLogo_ != target && browsedLogo_ != savedLogo_)
        deleteLogo(browsedLogo_);
    SaveBmp(logo, target, 24);
    // Recorded before the 8-bit copy is made, so a failure there still leaves the new logo
    // tracked.
    browsedLogo_ = target;
    try {
        SaveBmp(logo.convertToFormat(QImage::Format_Indexed8), twinOf(target), 8);
    } catch (const ProgramError&) {
        // The 8-bit copy only serves the classic print; without it the print uses the logo.
    }
    return target;
}

void PreferencesRules::CancelLogo(const QString& Chosen)
{
    // Removes the chosen picture only if it is not the saved logo.
    if (Chosen != savedLogo_)
        deleteLogo(Chosen);
    browsedLogo_.clear();
}

bool PreferencesRules::OwnLogoFile(const QString& Path)
{
    const QFileInfo file(Path);
    const QString name = file.fileName();
    // Accepts only a regular, non-link, lower-case .bmp file. Its folder must resolve to the play
    // folder itself, not a subfolder, and a root that does not resolve gives false.
    if (State().folders.playRoot.isEmpty() || !file.isFile() || file.isSymLink() || name != name.toLower() ||
        !name.endsWith(".bmp"))
        return false;
    const QString root = QDir(State().folders.playRoot).canonicalPath();
    return !root.isEmpty() && QDir(file.absolutePath()).canonicalPath() == root;
}

void PreferencesRules::deleteLogo(const QString& Path) const
{
    // The default logo is compared as a file, not as path text, so a differently written path to
    // it is also kept.
    if (Path.isEmpty() || QFileInfo(Path) == QFileInfo(DefaultLogo()) || !OwnLogoFile(Path))
        return;
    const QString twin = twinOf(Path);
    QFile::remove(Path);
    // The 8-bit copy is checked on its own, through the same naming test.
    if (OwnLogoFile(twin))
        QFile::remove(twin);
}

bool PreferencesRules::ChangeDatabasePath(QString& Folder)
{
    // Folder changes only on success. An empty or unwritable folder leaves it as typed.
    const QString folder = WithTrailingSlash(Folder.trimmed());
    if (Folder.trimmed().isEmpty() || !FolderWritable(folder))
        return false;
    Folder = folder;
    // Stored under the user and computer keys; DatabasePath reads back the same key.
    WriteControlValue(DatabasePathKey, UserKey(), ComputerKey(), 0, folder);
    return true;
}

QString PreferencesRules::DatabasePath()
{
    return ReadControlString(DatabasePathKey, UserKey(), ComputerKey());
}

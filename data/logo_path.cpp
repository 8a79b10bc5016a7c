#include "data/logo_path.h"

#include "data/folders.h"
#include "data/program_state.h"
#include "data/settings_store.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString LogoFileName = QStringLiteral("logo.bmp");
const QString LogoPathKey = QStringLiteral("Logopath");

bool isFile(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// A court pack's folder name comes from the settings; it must name a folder directly inside
// the program folder.
bool isPlainFolderName(const QString& name)
{
    return !name.isEmpty() && !name.contains('/') && name != "." && name != "..";
}

} // namespace

QString LogoPath()
{
    QString result;
    QString setting;
    bool filled = false;
    int number = 0;
    ReadParam(LogoPathKey, setting, filled, number);
    if (isFile(setting))
        result = setting;
    else if (isFile(State().folders.program + LogoFileName))
        result = State().folders.program + LogoFileName;
    // Never the folder the program happened to be started from: a picture found there would
    // be printed and exported as the user's logo.

    QString prefix;
    int pack = 0;
    ReadActivePlugin(prefix, pack);
    const QString packFolder = prefix + QString::number(pack);
    if (!prefix.isEmpty() && isPlainFolderName(packFolder) && isFile(State().folders.program + packFolder + '/' + LogoFileName))
        result = State().folders.program + packFolder + '/' + LogoFileName;
    return result;
}

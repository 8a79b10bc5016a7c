/*
 * Checks and creates the three dataset files at each start, then loads the settings and applies
 * the defaults. CreateDataFiles runs CheckDataFile on each file that exists, which removes an
 * empty one or moves a damaged one aside, then creates whichever is missing; each change is
 * counted in the program state's firstRun findings. FirstInit runs this before the store loads its
 * datasets, then InitParams, and builds the graphics only on a fresh install. The default printer
 * question can be replaced through SetDefaultPrinterQuery.
 */
#include "data/first_run.h"

#include "data/default_settings.h"
#include "data/folders.h"
#include "data/graphics_library.h"
#include "data/play_store.h"
#include "data/play_datasets.h"
#include "data/program_state.h"
#include "data/settings_store.h"
#include "platform/damaged_file.h"
#include "platform/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <utility>

namespace {

const QString CounterKey = QStringLiteral("Counter");
const QString PrintModeKey = QStringLiteral("Printmod");
// Matched as substrings of the upper-cased name, so "Hewlett-Packard" matches through "HEWLET".
const char* const HpNameParts[] = {"HP", "HEWLET", "PACKER"};
constexpr int HpPrintMode = 1;
constexpr int GraphicFileWeight = 2;
constexpr int OtherFileWeight = 1;

DefaultPrinterQuery& printerQuery()
{
    // Empty unless replaced; DefaultPrinterName then asks Qt.
    static DefaultPrinterQuery query;
    return query;
}

// Defines the table for the path, saves it without rows and counts it with its weight.
void createDataFile(const QString& path, int weight)
{
    ClientDataSet table;
    table.setName(QFileInfo(path).fileName());
    DefineDataFileTable(table, path);
    SaveDataFile(table, path);
    State().firstRun.fileCreated(weight);
}

} // namespace

void CheckDataFile(const QString& Path)
{
    // Stays true unless loading or the emptiness check throws a ProgramError.
    bool readable = true;
    bool hasRows = false;
    try {
        ClientDataSet table;
        table.setName(QFileInfo(Path).fileName());
        LoadDataFile(table, Path);
        hasRows = !table.IsEmpty();
    } catch (const ProgramError&) {
        readable = false;
    }
    if (readable && hasRows)
        return;
    if (readable) {
        // Nothing is lost with a file that holds no row.
        if (!QFile::remove(Path))
            throw IoError(Path, "Cannot remove the empty dataset file");
    } else {
        // Kept for whoever wants to look at it, beside any earlier damaged copy.
        MoveDamagedFileAside(Path, Path);
    }
    // Counted in both cases; the file is now gone, and CreateDataFiles creates it again.
    State().firstRun.fileTakenAway();
}

void CreateDataFiles()
{
    // Reset on each call, so the count covers this start only.
    State().firstRun.createdDataFiles = 0;
    const struct {
        QString path;
        int weight;
    } files[] = {
        {State().folders.graphicFile + GraphicFileName, GraphicFileWeight},
        {State().folders.paramFile + ParamFileName, OtherFileWeight},
        {State().folders.controlFile + ControlFileName, OtherFileWeight},
    };
    for (const auto& file : files) {
        if (QFileInfo::exists(file.path))
            CheckDataFile(file.path);
        // Asked again because CheckDataFile may have just removed or moved the file.
        if (!QFileInfo::exists(file.path))
            createDataFile(file.path, file.weight);
    }
}

QString DefaultPrinterName()
{
    if (printerQuery())
        return printerQuery()();
    return QPrinterInfo::defaultPrinter().printerName();
}

DefaultPrinterQuery SetDefaultPrinterQuery(DefaultPrinterQuery query)
{
    return std::exchange(printerQuery(), std::move(query));
}

bool IsHpPrinterName(const QString& name)
{
    const QString upper = name.toUpper();
    for (const char* part : HpNameParts) {
        if (upper.contains(QLatin1StringView(part)))
            return true;
    }
    return false;
}

void InitParams()
{
    QString text;
    bool filled = false;
    int starts = 0;
    // With a "Counter" row the start count goes up by one; without one the row is added at 0 and
    // the start counts as a fresh install.
    if (Datasets().settingTable.Locate("Type", {CounterKey})) {
        ReadParam(CounterKey, text, filled, starts);
        WriteParam(CounterKey, QString(), true, starts + 1);
    } else {
        AddParamDefault(CounterKey, QString(), true, 0);
        State().firstRun.freshInstall = true;
    }
    // Also true when CreateDataFiles created or took away a file.
    if (State().firstRun.freshInstall) {
        for (const DefaultSetting& setting : DefaultSettings)
            AddParamDefault(QString::fromLatin1(setting.key), QString::fromLatin1(setting.htext), setting.filled, setting.color);
    }
    // HP printers print the playing field best in their own print mode.
    try {
        const QString printer = DefaultPrinterName();
        if (!printer.isEmpty() && IsHpPrinterName(printer))
            WriteParam(PrintModeKey, QString(), true, HpPrintMode);
    } catch (const std::exception&) {
        // A printer that cannot be asked changes nothing.
    }
}

void FirstInit()
{
    State().firstRun.freshInstall = false;
    if (!State().folders.program.isEmpty())
        QDir::setCurrent(State().folders.program);
    CreateDataFiles();
    Store().SetDatasets();
    Store().FillParamDataset();
    Store().FillControlDataset();
    InitParams();
    // Runs after the stores are loaded and the defaults written.
    if (State().firstRun.freshInstall)
        InitGraphics();
}

/*
 * Gives each of the three dataset files (graphics, settings, user values) a fixed layout, loads a
 * file only when every field of that layout is present with a fitting type, and then sets its
 * unique key. Saving writes the user-values file readable and writable by its owner only.
 * PlayStore keeps one table per file: SetDatasets must run first, because it builds the paths and
 * loads all three files. The Fill methods then reload a file and append its rows to the shared
 * Datasets() tables. The Save methods rebuild the file table from those tables and write it back.
 */
#include "data/play_store.h"

#include "data/folders.h"
#include "data/play_datasets.h"
#include "data/program_state.h"
#include "platform/datapacket_file.h"
#include "platform/errors.h"
#include "platform/message_dlg.h"

#include <QFileInfo>

const QString GraphicFileName = QStringLiteral("bgraphic.xml");
const QString ParamFileName = QStringLiteral("bparam.xml");
const QString ControlFileName = QStringLiteral("bcontrol.cds");


namespace {

// Shown once for each control row that is rejected; the row is then skipped.
const QString BadControlRowMessage = QStringLiteral("Something went wrong CDS");
// Allowed characters of the key fields. Input is compared after uppercasing, so lowercase letters
// pass too.
const QString KeyCharacters = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
// TypeCount must lie in this inclusive range, 0 to 100.
constexpr int LowestChunkNumber = 0;
constexpr int HighestChunkNumber = 100;

// A file's field definitions and its unique key, as field names separated by semicolons.
struct DataFileLayout {
    FieldDefList fields;
    QString uniqueKey;
};

// Whether the path names that dataset file, in any letter case.
bool isDataFile(const QString& path, const QString& dataFileName)
{
    // Only the file name is compared and the folder is ignored, so ".../BParam.XML" matches
    // "bparam.xml".
    return QFileInfo(path).fileName().compare(dataFileName, Qt::CaseInsensitive) == 0;
}

// The layout is chosen by file name alone. Any other name throws a ProgramError before the disk is
// touched.
DataFileLayout layoutOf(const QString& fileName)
{
    if (isDataFile(fileName, GraphicFileName))
        return {{{"Graphicnr", FieldType::Integer, 0, true},
                 {"Type", FieldType::Text, 8, true},
                 {"Graphic", FieldType::Picture, 0, false}},
                "Graphicnr;Type"};
    if (isDataFile(fileName, ParamFileName))
        return {{{"Type", FieldType::Text, 8, true},
                 {"Filled", FieldType::Boolean, 0, false},
                 {"Color", FieldType::Integer, 0, false},
                 {"Htext", FieldType::Text, 255, false}},
                "Type"};
    if (isDataFile(fileName, ControlFileName))
        return {{{"Type", FieldType::Text, 15, true},
                 {"TypeCount", FieldType::Integer, 0, true},
                 {"LoginName", FieldType::Text, 255, true},
                 {"ComputerName", FieldType::Text, 255, true},
                 {"InfoString", FieldType::Text, 255, false},
                 {"InfoValue", FieldType::Text, 255, false}},
                "Type;TypeCount;LoginName;ComputerName"};
    throw ProgramError("Not a dataset file of the program: " + fileName);
}

// Integer and SmallInt count as the same kind, so a file that stores a number as SmallInt still
// passes the check.
bool sameKind(FieldType a, FieldType b)
{
    auto number = [](FieldType t) { return t == FieldType::Integer || t == FieldType::SmallInt; };
    return a == b || (number(a) && number(b));
}

// Fields a copy loop reads: every one of the layout must be there with a fitting type.
void checkFields(const ClientDataSet& table, const DataFileLayout& layout, const QString& path)
{
    // Only the fields of the layout are checked. Extra fields in the file are allowed.
    for (const FieldDef& wanted : layout.fields) {
        const int index = table.FieldIndex(wanted.name);
        if (index < 0 || !sameKind(table.FieldDefs()[index].type, wanted.type))
            throw FormatError(QStringLiteral("%1 has no field %2 of the right type").arg(path, wanted.name));
    }
}

void copyFields(ClientDataSet& from, ClientDataSet& to, const QStringList& names)
{
    // Appends one row, copies each named field as a variant and posts it. Every named field must
    // exist in both tables.
    to.Append();
    for (const QString& name : names)
        to.FieldByName(name).setAsVariant(from.FieldByName(name).AsVariant());
    to.Post();
}

void copyAllRows(ClientDataSet& from, ClientDataSet& to, const QStringList& names)
{
    // The rows are walked through a cursor made by CloneCursor, from the first row to the end.
    auto rows = from.CloneCursor();
    for (rows->First(); !rows->Eof(); rows->Next())
        copyFields(*rows, to, names);
}

const QStringList ParamFields = {"Type", "Htext", "Filled", "Color"};
const QStringList ControlFields = {"Type", "TypeCount", "LoginName", "ComputerName", "InfoString", "InfoValue"};
const QStringList GraphicFields = {"Graphicnr", "Type", "Graphic"};

} // namespace

// Used by the constructor and before each save: it gives the table the layout's fields, and uses
// the same key fields as the unique key and as the index order.
void DefineDataFileTable(ClientDataSet& table, const QString& fileName)
{
    const DataFileLayout layout = layoutOf(fileName);
    table.CreateDataSet(layout.fields);
    table.setUniqueKey(layout.uniqueKey);
    table.setIndexFieldNames(layout.uniqueKey);
}

void LoadDataFile(ClientDataSet& table, const QString& Path)
{
    // The layout is looked up first, so a file of the wrong name fails before it is read.
    const DataFileLayout layout = layoutOf(Path);
    LoadDatapacket(table, Path);
    checkFields(table, layout, Path);
    // A ProgramError raised while setting the key is rethrown as a FormatError that names the
    // path, so callers treat it as a bad file.
    try {
        table.setUniqueKey(layout.uniqueKey);
        table.setIndexFieldNames(layout.uniqueKey);
    } catch (const ProgramError& error) {
        throw FormatError(Path + ": " + error.message());
    }
}

void SaveDataFile(const ClientDataSet& table, const QString& Path)
{
    // The control file gets owner-only read and write permissions. The other files are saved with
    // an empty Permissions() value.
    const bool privateFile = isDataFile(Path, ControlFileName);
    SaveDatapacket(table, Path, privateFile ? QFileDevice::ReadOwner | QFileDevice::WriteOwner : QFileDevice::Permissions());
}

// Each table gets its name and its fields before any file is loaded.
PlayStore::PlayStore()
{
    graphicsFileTable.setName("XMLGraphicDataSet1");
    settingsFileTable.setName("XMLParamDataSet1");
    userValuesFileTable.setName("CDSControlDataSet1");
    DefineDataFileTable(graphicsFileTable, GraphicFileName);
    DefineDataFileTable(settingsFileTable, ParamFileName);
    DefineDataFileTable(userValuesFileTable, ControlFileName);
}

// Each folder value is joined to its file name by plain concatenation, so the folder needs its
// trailing separator. A missing or malformed file makes this throw.
void PlayStore::SetDatasets()
{
    XMLGraphicFile = State().folders.graphicFile + GraphicFileName;
    XMLParamFile = State().folders.paramFile + ParamFileName;
    CDSControlFile = State().folders.controlFile + ControlFileName;
    LoadDataFile(graphicsFileTable, XMLGraphicFile);
    LoadDataFile(settingsFileTable, XMLParamFile);
    LoadDataFile(userValuesFileTable, CDSControlFile);
}

// The file is read again on each call, and its rows are appended to whatever the setting table
// already holds.
void PlayStore::FillParamDataset()
{
    LoadDataFile(settingsFileTable, XMLParamFile);
    copyAllRows(settingsFileTable, Datasets().settingTable, ParamFields);
}

void PlayStore::FillControlDataset()
{
    LoadDataFile(userValuesFileTable, CDSControlFile);
    auto rows = userValuesFileTable.CloneCursor();
    // A row is kept only if Type, LoginName and ComputerName are non-empty key texts and TypeCount
    // is between 0 and 100. For example, a ComputerName of "PC-1" fails on the '-'.
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const int chunk = rows->FieldByName("TypeCount").AsInteger();
        const bool valid = testfield(rows->FieldByName("Type").AsString())
            && testfield(rows->FieldByName("LoginName").AsString())
            && testfield(rows->FieldByName("ComputerName").AsString())
            && chunk >= LowestChunkNumber && chunk <= HighestChunkNumber;
        if (!valid) {
            MessageDlg(BadControlRowMessage, MsgDlgType::Information, mbOK);
            continue;
        }
        copyFields(*rows, Datasets().userValueTable, ControlFields);
    }
}

// Same steps as for the settings file, but into the graphic table.
void PlayStore::FillGraphDataset()
{
    LoadDataFile(graphicsFileTable, XMLGraphicFile);
    copyAllRows(graphicsFileTable, Datasets().graphicTable, GraphicFields);
}

// The file table is rebuilt, filled from the setting table and written to the path that
// SetDatasets set.
void PlayStore::SaveParamDataset()
{
    DefineDataFileTable(settingsFileTable, ParamFileName);
    copyAllRows(Datasets().settingTable, settingsFileTable, ParamFields);
    SaveDataFile(settingsFileTable, XMLParamFile);
}

void PlayStore::SaveControlDataset()
{
    DefineDataFileTable(userValuesFileTable, ControlFileName);
    copyAllRows(Datasets().userValueTable, userValuesFileTable, ControlFields);
    SaveDataFile(userValuesFileTable, CDSControlFile);
}

// "abc9" gives true, because its uppercase "ABC9" uses only allowed characters. "" gives false,
// and "a b" gives false because of the blank.
bool PlayStore::testfield(const QString& Text)
{
    if (Text.isEmpty())
        return false;
    for (QChar c : Text) {
        if (!KeyCharacters.contains(c.toUpper()))
            return false;
    }
    return true;
}

// Throws if no live store exists yet.
PlayStore& Store()
{
    PlayStore* store = PlayStore::live();
    if (!store)
        throw ProgramError("The play store is used before the start-up made it.");
    return *store;
}

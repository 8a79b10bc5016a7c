/*
 * Keeps settings in two shared tables reached through Datasets(): settingTable, with one row per
 * cut key holding Htext, Filled and Color, and userValueTable, where an entry of a key, user and
 * computer is split over rows numbered by TypeCount. Every read first locates a row, which makes
 * it the table's current row, and then reads its fields. Every write either edits the located row
 * or appends one, and then posts it. WriteControlValue writes chunks 1 to n and then deletes the
 * higher chunks. That keeps ReadControlString, which joins chunks from 1 up to the first gap, in
 * step with what was written.
 */
#include "data/settings_store.h"

#include "data/play_datasets.h"
#include "data/table_access.h"

#include <QList>

namespace {

// Field that holds a settings key; searches pass it the key cut to ParamKeyLength.
const QString ParamKey = QStringLiteral("Type");
// The four fields of a per-user key, in the order locateChunk passes its values.
const QString ControlKeyFields = QStringLiteral("Type;TypeCount;LoginName;ComputerName");
const QString PluginKey = QStringLiteral("Plugin");

// Both helpers return the shared tables themselves, so a Locate by any caller moves the one
// current row that the field reads that follow it use.
ClientDataSet& params()
{
    return Datasets().settingTable;
}

ClientDataSet& controls()
{
    return Datasets().userValueTable;
}

// Keys are cut as the field stores them, so that a long key finds the row it made.
bool locateParam(const QString& Key)
{
    // For example, the key "Printmodus" is cut to "Printmod" and finds the row of "Printmod".
    return params().Locate(ParamKey, {Key.left(ParamKeyLength)});
}

// The table must already be in edit or insert state (Edit or Append) on the row to change; Post
// stores the three values.
void storeParamValues(const QString& Htext, bool Filled, int Color)
{
    ClientDataSet& table = params();
    table.FieldByName("Htext").setAsString(Htext);
    table.FieldByName("Filled").setAsBoolean(Filled);
    table.FieldByName("Color").setAsInteger(Color);
    table.Post();
}

void insertParam(const QString& Key, const QString& Htext, bool Filled, int Color)
{
    // Append makes the new row the current one, so the key and the values that follow go into it.
    params().Append();
    params().FieldByName(ParamKey).setAsString(Key);
    storeParamValues(Htext, Filled, Color);
}

bool locateChunk(const QString& Key, int Count, const QString& UserKey, const QString& ComputerKey)
{
    // The key is cut to 15 characters; the four values line up with ControlKeyFields.
    return controls().Locate(ControlKeyFields, {Key.left(ControlKeyLength), Count, UserKey, ComputerKey});
}

bool sameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Chunk numbers of the entry above Count.
QList<int> chunksAbove(const QString& Key, int Count, const QString& UserKey, const QString& ComputerKey)
{
    const QString key = Key.left(ControlKeyLength);
    // A filtered copy, so the search leaves controls()' current row where it was; the key is cut
    // as locateChunk cuts it, and every text is compared without regard to case.
    auto copy = FilteredCopy(controls(), Condition::Custom([&](const Record& row) {
        return row.AsInteger("TypeCount") > Count && sameText(row.AsString("Type"), key)
            && sameText(row.AsString("LoginName"), UserKey) && sameText(row.AsString("ComputerName"), ComputerKey);
    }));
    QList<int> counts;
    for (; !copy->Eof(); copy->Next())
        counts.append(copy->FieldByName("TypeCount").AsInteger());
    return counts;
}

void writeChunk(const QString& Key, int Count, const QString& UserKey, const QString& ComputerKey, int Value,
                const QString& Chunk)
{
    ClientDataSet& table = controls();
    // An existing chunk is edited in place; a new one gets the four key fields before its values.
    if (locateChunk(Key, Count, UserKey, ComputerKey)) {
        table.Edit();
    } else {
        table.Append();
        table.FieldByName("Type").setAsString(Key);
        table.FieldByName("TypeCount").setAsInteger(Count);
        table.FieldByName("LoginName").setAsString(UserKey);
        table.FieldByName("ComputerName").setAsString(ComputerKey);
    }
    table.FieldByName("InfoString").setAsString(Chunk);
    // The number is stored as decimal text, for example -7 as "-7", and every chunk of an entry
    // carries it.
    table.FieldByName("InfoValue").setAsString(QString::number(Value));
    table.Post();
}

} // namespace

void ReadParam(const QString& Key, QString& Htext, bool& Filled, int& Color)
{
    // The outputs are reset first, so a missing key gives an empty text, false and 0 whatever the
    // caller passed in.
    Htext.clear();
    Filled = false;
    Color = 0;
    if (!locateParam(Key))
        return;
    Htext = params().FieldByName("Htext").AsString();
    Filled = params().FieldByName("Filled").AsBoolean();
    Color = params().FieldByName("Color").AsInteger();
}

int ReadParamNumber(const QString& Key)
{
    QString text;
    bool filled = false;
    int number = 0;
    // Only the number is kept; the text and the flag are scratch.
    ReadParam(Key, text, filled, number);
    return number;
}

bool ReadParamFilled(const QString& Key)
{
    QString text;
    bool filled = false;
    int number = 0;
    ReadParam(Key, text, filled, number);
    return filled;
}

void WriteParam(const QString& Key, const QString& Htext, bool Filled, int Color)
{
    if (!locateParam(Key)) {
        insertParam(Key, Htext, Filled, Color);
        return;
    }
    params().Edit();
    storeParamValues(Htext, Filled, Color);
}

void AddParamDefault(const QString& Key, const QString& Htext, bool Filled, int Color)
{
    if (!locateParam(Key))
        insertParam(Key, Htext, Filled, Color);
}

void DeleteParam(const QString& Key)
{
    // Delete removes the row that locateParam has just made current.
    if (locateParam(Key))
        params().Delete();
}

void ReadActivePlugin(QString& Prefix, int& Number)
{
    Prefix.clear();
    Number = 0;
    // The first row whose key is "Plugin" and whose flag is set; a "Plugin" row with the flag
    // cleared counts as none.
    if (!params().Locate("Type;Filled", {PluginKey, true}))
        return;
    Prefix = params().FieldByName("Htext").AsString();
    Number = params().FieldByName("Color").AsInteger();
}

void ReadPrintSettings(bool& Rows, bool& Fullpage, bool& A4, int& Fontsize, int& Quality, int& Printmod,
                       QString& Headtext)
{
    QString text;
    bool flag = false;
    int number = 0;
    // The three flags are read straight into the outputs; text and number are scratch values that
    // each call overwrites.
    ReadParam("Rows", text, Rows, number);
    ReadParam("Fullpage", text, Fullpage, number);
    ReadParam("A4", text, A4, number);
    // The number settings read into their outputs, with flag as the scratch value.
    ReadParam("Fontsize", text, flag, Fontsize);
    ReadParam("Quality", text, flag, Quality);
    ReadParam("Printmod", text, flag, Printmod);
    ReadParam("Headtext", Headtext, flag, number);
}

void WritePrintSettings(bool Rows, bool Fullpage, bool A4, int Fontsize, int Quality, int Printmod,
                        const QString& Headtext)
{
    // Flag keys are stored with an empty text and 0, number keys with false, and "Headtext" with
    // only its text.
    WriteParam("Rows", QString(), Rows, 0);
    WriteParam("Fullpage", QString(), Fullpage, 0);
    WriteParam("A4", QString(), A4, 0);
    WriteParam("Fontsize", QString(), false, Fontsize);
    WriteParam("Quality", QString(), false, Quality);
    WriteParam("Printmod", QString(), false, Printmod);
    WriteParam("Headtext", Headtext, false, 0);
}

QString ReadControlString(const QString& Key, const QString& UserKey, const QString& ComputerKey)
{
    QString text;
    // Chunks are read from 1 until the first one that is missing; with chunks 1, 2 and 4 present,
    // only 1 and 2 are joined.
    for (int count = 1; locateChunk(Key, count, UserKey, ComputerKey); ++count)
        text += controls().FieldByName("InfoString").AsString();
    return text;
}

int ReadControlValue(const QString& Key, const QString& UserKey, const QString& ComputerKey)
{
    if (!locateChunk(Key, 1, UserKey, ComputerKey))
        return 0;
    bool ok = false;
    // Only chunk 1's number is read, in base 10; a text such as "12a" gives 0.
    const int value = controls().FieldByName("InfoValue").AsString().toInt(&ok, 10);
    return ok ? value : 0;
}

void WriteControlValue(const QString& Key, const QString& UserKey, const QString& ComputerKey, int Value,
                       const QString& Text)
{
    int count = 0;
    // A text of 600 characters becomes chunk 1 (255), chunk 2 (255) and chunk 3 (90), and count
    // ends at 3. An empty text writes nothing and leaves count at 0.
    for (QString rest = Text; !rest.isEmpty(); rest = rest.mid(ControlChunkLength)) {
        ++count;
        writeChunk(Key, count, UserKey, ComputerKey, Value, rest.left(ControlChunkLength));
    }
    // Chunks of an earlier, longer text would otherwise be read back after the new text.
    for (int stale : chunksAbove(Key, count, UserKey, ComputerKey)) {
        // The stale numbers are all gathered before any row is deleted, and each one is located
        // again by its full key before Delete.
        if (locateChunk(Key, stale, UserKey, ComputerKey))
            controls().Delete();
    }
}

namespace {
// The three values of one ReadParam call, so that each single-value getter makes exactly one
// lookup.
struct ParamValues {
    QString text;
    bool filled = false;
    int number = 0;
};

ParamValues paramValues(const QString& Key)
{
    ParamValues values;
    ReadParam(Key, values.text, values.filled, values.number);
    return values;
}
} // namespace

QString ParamText(const QString& Key)
{
    return paramValues(Key).text;
}

bool ParamFilled(const QString& Key)
{
    return paramValues(Key).filled;
}

int ParamNumber(const QString& Key)
{
    return paramValues(Key).number;
}

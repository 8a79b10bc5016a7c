// Measures the table engine on a collection-sized play table: adding 10,000 play rows,
// ordering them by key, many locates by key, and one reading pass through a reading copy.
#include "data/play_datasets.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <cstdio>

namespace {

constexpr int PlayCount = 10000;
constexpr int LocateCount = 100000;
constexpr int LinearLocateCount = 1000;

struct Key {
    QString type, category, name;
};

Key keyOf(int i)
{
    return {QStringLiteral("Type%1").arg(i % 7), QStringLiteral("Category%1").arg(i % 113),
            QStringLiteral("Play number %1").arg(i)};
}

void report(const char* what, qint64 nanoseconds, int operations)
{
    std::printf("%-44s %10.2f ms  %10.3f us/op\n", what, nanoseconds / 1e6, nanoseconds / 1e3 / operations);
}

// Keys of random plays, in another letter case than stored: the search must ignore it.
QList<QVariantList> randomKeys(int count, quint32 seed)
{
    QRandomGenerator random(seed);
    QList<QVariantList> keys;
    for (int i = 0; i < count; ++i) {
        const Key k = keyOf(int(random.bounded(PlayCount)));
        keys.append({k.type.toUpper(), k.category.toLower(), k.name});
    }
    return keys;
}

int locateAll(TClientDataSet& table, const QList<QVariantList>& keys)
{
    int found = 0;
    for (const QVariantList& key : keys)
        if (table.Locate(PlayKeyOrder, key))
            ++found;
    return found;
}

} // namespace

int main()
{
    TData1 data;
    TClientDataSet& plays = data.PlayDataSet1;
    QElapsedTimer timer;

    // Rows arrive in file order, not key order.
    timer.start();
    for (int n = 0; n < PlayCount; ++n) {
        const int i = (n * 7919) % PlayCount;
        const Key k = keyOf(i);
        plays.Append();
        plays.FieldByName("Playtype").setAsString(k.type);
        plays.FieldByName("Category").setAsString(k.category);
        plays.FieldByName("Drillname").setAsString(k.name);
        plays.FieldByName("Quality").setAsInteger(i % 5);
        plays.FieldByName("Intro").setAsString(QStringLiteral("Introduction of play %1").arg(i));
        plays.Post();
    }
    report("insert 10,000 play rows", timer.nsecsElapsed(), PlayCount);

    const QList<QVariantList> fewKeys = randomKeys(LinearLocateCount, 1);
    const QList<QVariantList> manyKeys = randomKeys(LocateCount, 2);

    timer.restart();
    const int linearFound = locateAll(plays, fewKeys);
    report("locate by key, insertion order (scan)", timer.nsecsElapsed(), LinearLocateCount);

    timer.restart();
    plays.setIndexFieldNames(PlayKeyOrder);
    report("order by Playtype;Category;Drillname", timer.nsecsElapsed(), 1);

    timer.restart();
    const int found = locateAll(plays, manyKeys);
    report("locate by key, key order (100,000 locates)", timer.nsecsElapsed(), LocateCount);

    timer.restart();
    auto copy = plays.CloneCursor();
    qint64 checksum = 0;
    int rows = 0;
    for (; !copy->Eof(); copy->Next(), ++rows)
        checksum += copy->FieldByName("Quality").AsInteger() + copy->FieldByName("Drillname").AsString().size();
    report("one reading pass through a reading copy", timer.nsecsElapsed(), rows);

    std::printf("found %d of %d (scan %d of %d), read %d rows, checksum %lld\n", found, LocateCount, linearFound,
                LinearLocateCount, rows, static_cast<long long>(checksum));
    return found == LocateCount && linearFound == LinearLocateCount && rows == PlayCount ? 0 : 1;
}

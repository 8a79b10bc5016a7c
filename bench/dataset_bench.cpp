// Measures the table engine on play tables of 1,000, 10,000 and 100,000 rows, each with the
// play key as its unique key: adding the rows (every Post checks the key), locates by key in
// the order of adding and in key order, and one reading pass through a reading copy. The time
// per operation shows how each grows with the table. Every key must be found and every row
// read. With --smoke only the table of 1,000 rows is measured.
#include "bench/bench_run.h"
#include "data/play_datasets.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <cstdio>
#include <numeric>

namespace {

constexpr int LocateCount = 100000;
constexpr int ScanLocateCount = 100;

struct Key {
    QString type, category, name;
};

Key keyOf(int i)
{
    return {QStringLiteral("Type%1").arg(i % 7), QStringLiteral("Category%1").arg(i % 113),
            QStringLiteral("Play number %1").arg(i)};
}

void report(int rows, const char* what, qint64 nanoseconds, int operations)
{
    std::printf("%7d rows  %-34s %10.2f ms  %9.3f us/op\n", rows, what, nanoseconds / 1e6,
                nanoseconds / 1e3 / operations);
}

// Keys of random plays, in another letter case than stored: the search must ignore it.
QList<QVariantList> randomKeys(int plays, int count, quint32 seed)
{
    QRandomGenerator random(seed);
    QList<QVariantList> keys;
    for (int i = 0; i < count; ++i) {
        const Key k = keyOf(int(random.bounded(plays)));
        keys.append({k.type.toUpper(), k.category.toLower(), k.name});
    }
    return keys;
}

int locateAll(ClientDataSet& table, const QList<QVariantList>& keys)
{
    int found = 0;
    for (const QVariantList& key : keys)
        if (table.Locate(PlayKeyOrder, key))
            ++found;
    return found;
}

// A step not smaller than a third of the count and prime to it: rows arrive in a scrambled
// order, not the key order.
int scrambleStep(int count)
{
    int step = count / 3 + 1;
    while (std::gcd(step, count) != 1)
        ++step;
    return step;
}

bool measure(int count)
{
    PlayDatasets data;
    ClientDataSet& plays = data.playTable;
    plays.setUniqueKey(PlayKeyOrder);
    QElapsedTimer timer;

    const int step = scrambleStep(count);
    timer.start();
    for (int n = 0; n < count; ++n) {
        const int i = int((qint64(n) * step) % count);
        const Key k = keyOf(i);
        plays.Append();
        plays.FieldByName("Playtype").setAsString(k.type);
        plays.FieldByName("Category").setAsString(k.category);
        plays.FieldByName("Drillname").setAsString(k.name);
        plays.FieldByName("Quality").setAsInteger(i % 5);
        plays.FieldByName("Intro").setAsString(QStringLiteral("Introduction of play %1").arg(i));
        plays.Post();
    }
    report(count, "insert (unique key checked)", timer.nsecsElapsed(), count);

    const QList<QVariantList> fewKeys = randomKeys(count, ScanLocateCount, 1);
    const QList<QVariantList> manyKeys = randomKeys(count, LocateCount, 2);
    timer.restart();
    const int scanFound = locateAll(plays, fewKeys);
    report(count, "locate, order of adding (scan)", timer.nsecsElapsed(), ScanLocateCount);

    timer.restart();
    plays.setIndexFieldNames(PlayKeyOrder);
    report(count, "order by the play key", timer.nsecsElapsed(), 1);

    timer.restart();
    const int found = locateAll(plays, manyKeys);
    report(count, "locate, key order", timer.nsecsElapsed(), LocateCount);

    timer.restart();
    auto copy = plays.CloneCursor();
    qint64 checksum = 0;
    int rows = 0;
    for (; !copy->Eof(); copy->Next(), ++rows)
        checksum += copy->FieldByName("Quality").AsInteger() + copy->FieldByName("Drillname").AsString().size();
    report(count, "reading pass through a reading copy", timer.nsecsElapsed(), rows);
    std::printf("%7d rows  found %d of %d (scan %d of %d), read %d rows, checksum %lld\n\n", count, found,
                LocateCount, scanFound, ScanLocateCount, rows, static_cast<long long>(checksum));
    return found == LocateCount && scanFound == ScanLocateCount && rows == count;
}

} // namespace

int main(int argc, char** argv)
{
    const QList<int> counts = bench::SmokeRun(argc, argv) ? QList<int>{1000} : QList<int>{1000, 10000, 100000};
    bench::WorkCheck check;
    for (int count : counts)
        check.expect(measure(count), QString("a key of the table of %1 rows was not found or a row not read").arg(count));
    return check.verdict();
}

// Times the load and the store of generated plays with many sequences and with many parts,
// each at two sizes, so that the growth with the size shows: twice the size should take about
// twice the time. Every play must load whole. The smaller size is the argument (8,000 by
// default; 100 with --smoke).
#include "bench/bench_play_store.h"
#include "bench/bench_run.h"
#include "data/folders.h"
#include "data/play_store.h"
#include "data/part_rows.h"
#include "data/play_access.h"
#include "data/play_datasets.h"
#include "data/program_state.h"
#include "tests/data/generated_play_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Shape {
    const char* what;
    int sequences;
    int partsPerSequence;
};

// Writes a generated play file of the given version into the Offense_Zone folder and lists the
// plays again. It then times loading its sequences and storing them back, and prints both times.
// It returns true only when the load gave the shape's sequence count and its full part count.
bool run(PlayStore& store, const Shape& shape, int version)
{
    const QString name = QString("Bench %1 %2").arg(shape.sequences).arg(shape.partsPerSequence);
    const QString folder = State().folders.playRoot + "data/Offense_Zone/";
    QDir().mkpath(folder);
    QFile file(folder + name + ".dat");
    const QByteArray bytes = GeneratedPlayFile(version, name, shape.sequences, shape.partsPerSequence);
    // A failed open or short write returns false, so that shape counts as a play that did not load
    // whole.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    // The play list is refilled after the file is written, so it takes in the new play before its
    // sequences are loaded.
    store.FillPlayDataset();

    const auto loadStart = Clock::now();
    store.FillSequenceDataset("Offense", "Zone", name);
    const double load = secondsSince(loadStart);
    // The part count is read right after the load and before the store, so it reflects only what
    // was loaded.
    const int parts = Datasets().partTable.RecordCount();
    const auto storeStart = Clock::now();
    store.DBUpdate("Offense", "Zone", name);
    const double stored = secondsSince(storeStart);
    std::printf("%-15s version 0.%d %6d sequences x %5d parts: load %7.3f s, store %7.3f s (%d parts)\n",
                shape.what, version, shape.sequences, shape.partsPerSequence, load, stored, parts);
    // For example, base 100 in "many sequences" at twice the size is 200 sequences x 2 parts, so
    // 400 parts must be loaded.
    return SequenceCount() == shape.sequences && parts == shape.sequences * shape.partsPerSequence;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BenchPlayStore bench;
    if (!bench.ready())
        return 1;
    PlayStore& store = bench.store();

    const QStringList arguments = bench::PlainArguments(argc, argv);
    // An argument wins over --smoke. Text that is not a number gives 0 from toInt, which the check
    // below rejects.
    const int base = !arguments.isEmpty() ? arguments.first().toInt() : bench::SmokeRun(argc, argv) ? 100 : 8000;
    if (base < 1) {
        std::fprintf(stderr, "the size must be a whole number above 0\n");
        return 1;
    }
    // Each shape comes at base and at twice the base, so the two times can be compared.
    const Shape shapes[] = {
        {"many sequences", base, 2},
        {"many sequences", 2 * base, 2},
        {"many parts", 1, base},
        {"many parts", 1, 2 * base},
    };
    bool ok = true;
    // Versions 6 and 7 print as 0.6 and 0.7. run is called before "&& ok", so every shape still
    // runs after a failure.
    for (const int version : {6, 7})
        for (const Shape& shape : shapes)
            ok = run(store, shape, version) && ok;
    std::printf("%s\n", ok ? "all plays loaded whole" : "FAIL: a play did not load whole");
    return ok ? 0 : 1;
}

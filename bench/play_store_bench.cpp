// Builds a play store of 10,000 play data files of typical size (5 sequences of 30 parts) and
// times the start-up scan against reading the same bytes with cat (medians of alternating runs
// on a warm file cache), then one load and one store. Every play must be listed and the loaded
// one whole. With --smoke the store holds 200 plays, scanned once, and the scan's time is not
// judged.
#include "bench/bench_play_store.h"
#include "bench/bench_run.h"
#include "data/folders.h"
#include "data/play_store.h"
#include "data/part_rows.h"
#include "data/play_access.h"
#include "data/play_datasets.h"
#include "data/program_state.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int PlayCount = 10000;
constexpr int SmokePlayCount = 200;
constexpr int SequencesPerPlay = 5;
constexpr int PartsPerSequence = 30;
constexpr int CategoryCount = 20;
// The scan may take at most this many times as long as reading every byte with cat.
constexpr double AllowedScanFactor = 1.2;
constexpr int Runs = 5;

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Copies the stored play under count names, each file's header naming its own play.
qint64 fillStore(const QByteArray& model, const QString& modelName, int count)
{
    qint64 bytes = 0;
    const QByteArray nameLine = "Playname = " + modelName.toLatin1() + "\r\n";
    const QByteArray categoryLine = "Category = Cat0\r\n";
    for (int i = 0; i < count; ++i) {
        const QString category = QString("Cat%1").arg(i % CategoryCount);
        const QString name = QString("Play %1").arg(i, 5, 10, QChar('0'));
        const QString folder = State().folders.playRoot + "data/Offense_" + category + "/";
        QDir().mkpath(folder);
        QByteArray bytes1 = model;
        bytes1.replace(nameLine, "Playname = " + name.toLatin1() + "\r\n");
        bytes1.replace(categoryLine, "Category = " + category.toLatin1() + "\r\n");
        QFile file(folder + name + ".dat");
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes1) != bytes1.size())
            return -1;
        bytes += bytes1.size();
    }
    return bytes;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double catSeconds()
{
    const QString command = "find '" + State().folders.playRoot + "data' -name '*.dat' -print0 | xargs -0 cat > /dev/null";
    const auto start = Clock::now();
    if (std::system(command.toLocal8Bit().constData()) != 0)
        return -1;
    return secondsSince(start);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bool smoke = bench::SmokeRun(argc, argv);
    const int playCount = smoke ? SmokePlayCount : PlayCount;
    const int runs = smoke ? 1 : Runs;
    BenchPlayStore bench;
    if (!bench.ready())
        return 1;
    PlayStore& store = bench.store();

    buildTypicalPlay("Offense", "Cat0", "Model", SequencesPerPlay, PartsPerSequence);
    store.DBUpdate("Offense", "Cat0", "Model");
    QFile modelFile(State().folders.playRoot + "data/Offense_Cat0/Model.dat");
    if (!modelFile.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray model = modelFile.readAll();
    modelFile.close();
    QFile::remove(modelFile.fileName());
    const qint64 total = fillStore(model, "Model", playCount);
    if (total < 0) {
        std::fprintf(stderr, "cannot write the store\n");
        return 1;
    }
    std::printf("store: %d files, %lld bytes (%lld per file)\n", playCount, static_cast<long long>(total),
                static_cast<long long>(total / playCount));

    catSeconds(); // warm the file cache for both readers
    std::vector<double> cats, scans;
    for (int run = 0; run < runs; ++run) {
        cats.push_back(catSeconds());
        const auto scanStart = Clock::now();
        store.FillPlayDataset();
        scans.push_back(secondsSince(scanStart));
    }
    const double cat = median(cats), scan = median(scans);
    const int listed = Datasets().playTable.RecordCount();

    const auto loadStart = Clock::now();
    store.FillSequenceDataset("Offense", "Cat7", "Play 00007");
    const double load = secondsSince(loadStart);
    const int loadedSequences = SequenceCount();
    const auto storeStart = Clock::now();
    store.DBUpdate("Offense", "Cat7", "Play 00007");
    const double stored = secondsSince(storeStart);

    std::printf("scan:  %.3f s for %d plays (median of %d)\n", scan, listed, runs);
    std::printf("cat:   %.3f s for the same bytes (median of %d)\n", cat, runs);
    std::printf("load:  %.4f s (%d sequences)\n", load, loadedSequences);
    std::printf("store: %.4f s\n", stored);
    bench::WorkCheck check;
    check.expect(listed == playCount, QString("the scan listed %1 of %2 plays").arg(listed).arg(playCount));
    check.expect(loadedSequences == SequencesPerPlay,
                 QString("the loaded play has %1 of %2 sequences").arg(loadedSequences).arg(SequencesPerPlay));
    check.expect(*std::min_element(cats.begin(), cats.end()) > 0, "cat could not read the store");
    std::printf("scan %.2f x cat (allowed %.1f x)\n", cat > 0 ? scan / cat : 0.0, AllowedScanFactor);
    // A smoke run's times are too short to judge.
    if (!smoke)
        check.expect(scan <= AllowedScanFactor * cat, "the scan took longer than allowed");
    return check.verdict();
}

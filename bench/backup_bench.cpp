// Backs up a collection of 1,000 plays of typical size (5 sequences of 30 parts) and restores
// the backup into an empty store, and prints the plays per second of each; every play must
// come back. With --smoke the collection holds 20 plays.
#include "bench/bench_play_store.h"
#include "bench/bench_run.h"
#include "data/exchange_writer.h"
#include "data/program_state.h"
#include "data/play_import.h"
#include "tests/import_answers_cancel.h"

#include <QCoreApplication>
#include <chrono>
#include <cstdio>

namespace {

constexpr int PlayCount = 1000;
constexpr int SmokePlayCount = 20;
constexpr int SequencesPerPlay = 5;
constexpr int PartsPerSequence = 30;
// Categories cycle with i % CategoryCount, so play 25 goes into "Cat5" and each category gets 50
// of the 1,000 plays.
constexpr int CategoryCount = 20;

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int playCount = bench::SmokeRun(argc, argv) ? SmokePlayCount : PlayCount;
    QTemporaryDir out;
    QString backup;
    {
        BenchPlayStore collection;
        if (!collection.ready() || !out.isValid())
            return 1;
        // The tables get one typical play built once. The loop then stores that content under each
        // new category and name, so every stored play is the same size.
        buildTypicalPlay("Offense", "Cat0", "Model", SequencesPerPlay, PartsPerSequence);
        for (int i = 0; i < playCount; ++i) {
            const QString category = QString("Cat%1").arg(i % CategoryCount);
            // Names are padded to four digits, so play 7 becomes "Play 0007" and the names keep
            // their order.
            const QString name = QString("Play %1").arg(i, 4, 10, QChar('0'));
            WritePlayInfo("Offense", category, name, PlayInfo_type{});
            collection.store().DBUpdate("Offense", category, name);
        }
        collection.store().FillPlayDataset();

        backup = out.path() + "/plays.bak";
        const auto start = Clock::now();
        WriteBackupFile(backup, CollectionPlays(), true);
        const double seconds = secondsSince(start);
        std::printf("backup:  %d plays in %.3f s, %.0f plays per second (%lld bytes)\n", playCount, seconds,
                    playCount / seconds, static_cast<long long>(QFileInfo(backup).size()));
    }

    // A second store sets the play root to a fresh, empty temporary folder, so only the restored
    // plays can be counted.
    BenchPlayStore empty;
    if (!empty.ready())
        return 1;
    empty.store().FillPlayDataset();
    ImportAnswersCancel host;
    PlayImport import(host);
    const auto start = Clock::now();
    const bool restored = import.KDZFileTest(backup);
    const double seconds = secondsSince(start);
    // The play list is filled again after the import, so listed counts what the restore put into
    // the store.
    empty.store().FillPlayDataset();
    const int listed = Datasets().playTable.RecordCount();
    std::printf("restore: %d plays in %.3f s, %.0f plays per second\n", listed, seconds, listed / seconds);
    // Passing needs both a successful import and the same number of plays as the backed-up
    // collection.
    const bool ok = restored && listed == playCount;
    std::printf("%s\n", ok ? "PASS" : "FAIL: the restored collection differs in size");
    return ok ? 0 : 1;
}

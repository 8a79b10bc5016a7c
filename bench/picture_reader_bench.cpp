// Time that the picture readers take on small files that claim huge pictures: a bitmap header
// of 54 bytes claiming far more pixels than it holds, or dimensions whose product overflows,
// and a 120-byte run-length bitmap that ends at once (the SWF writer's bitmap reader), and a
// progressive JPEG of thousands of empty scans (the JPEG decoder). Each at two sizes, so that
// the growth shows; all should be refused in milliseconds, and a file that is read counts as
// a failure. With --smoke only the smaller size of each is read.
#include "bench/bench_run.h"
#include "platform/errors.h"
#include "platform/jpeg_file.h"
#include "swf/bmp_reader.h"
#include "tests/many_scan_jpeg.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QtEndian>
#include <chrono>
#include <cstdio>
#include <functional>

namespace {

using Clock = std::chrono::steady_clock;

// The file and info headers of an uncompressed bitmap, without any pixels.
QByteArray BitmapHeaderOnly(int32_t width, int32_t height, uint16_t bits = 24)
{
    QByteArray b(54, '\0');
    b[0] = 'B';
    b[1] = 'M';
    auto* d = reinterpret_cast<uchar*>(b.data());
    qToLittleEndian<uint32_t>(54, d + 2);
    qToLittleEndian<uint32_t>(54, d + 10);
    qToLittleEndian<uint32_t>(40, d + 14);
    qToLittleEndian<int32_t>(width, d + 18);
    qToLittleEndian<int32_t>(height, d + 22);
    qToLittleEndian<uint16_t>(1, d + 26);
    qToLittleEndian<uint16_t>(bits, d + 28);
    return b;
}

// An 8-bit run-length bitmap of fileBytes bytes: the headers, a palette of 16 entries, and
// run-length data that ends the bitmap at once, padded with end-of-line codes.
QByteArray RunLengthBitmapEndingAtOnce(int32_t width, int32_t height, int fileBytes)
{
    constexpr int PaletteBytes = 16 * 4;
    QByteArray b = BitmapHeaderOnly(width, height, 8);
    auto* d = reinterpret_cast<uchar*>(b.data());
    qToLittleEndian<uint32_t>(uint32_t(fileBytes), d + 2);
    qToLittleEndian<uint32_t>(54 + PaletteBytes, d + 10);
    qToLittleEndian<uint32_t>(1, d + 30); // run-length coded, 8 bits
    qToLittleEndian<uint32_t>(16, d + 46);
    b += QByteArray(PaletteBytes, '\0');
    b += QByteArray::fromHex("0001");
    b += QByteArray(fileBytes - b.size(), '\0');
    return b;
}

void readBitmap(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    BMPReader reader;
    reader.LoadFromStream(&buffer);
    reader.CountColors(); // as the Flash writer does with every bitmap it takes
}

// Seconds that the work takes, and what became of it.
double timed(const std::function<void()>& work, QString& outcome)
{
    const Clock::time_point start = Clock::now();
    try {
        work();
        outcome = "read";
    } catch (const ProgramError& e) {
        outcome = e.message();
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bool smoke = bench::SmokeRun(argc, argv);
    // The smaller size first; a smoke run reads only that one.
    const auto sizes = [smoke](std::initializer_list<int> both) {
        return smoke ? QList<int>{*both.begin()} : QList<int>(both);
    };
    bench::WorkCheck check;
    QString outcome;
    const auto refused = [&](const QString& what) {
        check.expect(outcome != "read", what + " was read instead of refused");
    };
    for (const int height : sizes({4096, 8192})) {
        const QByteArray bytes = BitmapHeaderOnly(32767, height);
        const double seconds = timed([&] { readBitmap(bytes); }, outcome);
        std::printf("bitmap header claiming 32767 x %5d  %8.3f s  %s\n", height, seconds, qPrintable(outcome));
        refused(QString("the bitmap header claiming 32767 x %1").arg(height));
    }
    // Dimensions whose product overflows 64 bits: 8589934588 bytes a row, 2147483647 rows.
    const double overflowSeconds = timed([&] { readBitmap(BitmapHeaderOnly(INT32_MAX, INT32_MAX, 32)); }, outcome);
    std::printf("bitmap header claiming 2^31-1 x 2^31-1 x 32 bits  %8.3f s  %s\n", overflowSeconds, qPrintable(outcome));
    refused("the bitmap header claiming 2^31-1 x 2^31-1");
    for (const int height : sizes({7552, 15105})) {
        const QByteArray bytes = RunLengthBitmapEndingAtOnce(32264, height, 120);
        const double seconds = timed([&] { readBitmap(bytes); }, outcome);
        std::printf("120-byte run-length bitmap claiming 32264 x %5d  %8.3f s  %s\n", height, seconds,
                    qPrintable(outcome));
        refused(QString("the run-length bitmap claiming 32264 x %1").arg(height));
    }
    for (const int scans : sizes({60000, 120000})) {
        const QByteArray bytes = ManyScanJpeg(4096, scans);
        const double seconds = timed([&] { DecodeJpeg(bytes, "scans.jpg"); }, outcome);
        std::printf("JPEG 4096 x 4096 of %6d scans     %8.3f s  %s\n", scans, seconds, qPrintable(outcome));
        refused(QString("the JPEG of %1 scans").arg(scans));
    }
    return check.verdict();
}

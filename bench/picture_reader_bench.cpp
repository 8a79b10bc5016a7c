// Time that the picture readers take on small files that claim huge pictures: a bitmap header
// of 54 bytes claiming far more pixels than it holds (the SWF writer's bitmap reader), and a
// progressive JPEG of thousands of empty scans (the JPEG decoder). Each at two sizes, so that
// the growth shows; both should be refused in milliseconds.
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

// The file and info headers of an uncompressed 24-bit bitmap, without any pixels.
QByteArray BitmapHeaderOnly(int32_t width, int32_t height)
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
    qToLittleEndian<uint16_t>(24, d + 28);
    return b;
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
    QString outcome;
    for (const int height : {4096, 8192}) {
        const QByteArray bytes = BitmapHeaderOnly(32767, height);
        const double seconds = timed([&] {
            QBuffer buffer;
            buffer.setData(bytes);
            buffer.open(QIODevice::ReadOnly);
            TBMPReader reader;
            reader.LoadFromStream(&buffer);
        }, outcome);
        std::printf("bitmap header claiming 32767 x %5d  %8.3f s  %s\n", height, seconds, qPrintable(outcome));
    }
    for (const int scans : {60000, 120000}) {
        const QByteArray bytes = ManyScanJpeg(4096, scans);
        const double seconds = timed([&] { DecodeJpeg(bytes, "scans.jpg"); }, outcome);
        std::printf("JPEG 4096 x 4096 of %6d scans     %8.3f s  %s\n", scans, seconds, qPrintable(outcome));
    }
    return 0;
}

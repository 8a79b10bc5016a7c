// The JPEG decoder stops a picture of more scans than real pictures have, which would keep it
// busy for minutes, and says so naming the file.
#include "platform/errors.h"
#include "platform/jpeg_file.h"
#include "many_scan_jpeg.h"

#include <QImageWriter>
#include <QBuffer>
#include <gtest/gtest.h>

TEST(JpegScans, PictureOfThousandsOfScansIsRefused)
{
    try {
        DecodeJpeg(ManyScanJpeg(4096, 120000), "scans.jpg");
        ADD_FAILURE() << "a picture of 120,000 scans was decoded";
    } catch (const FormatError& e) {
        EXPECT_TRUE(e.message().contains("more than 100 scans")) << e.message().toStdString();
        EXPECT_TRUE(e.message().endsWith(": scans.jpg")) << e.message().toStdString();
    }
}

TEST(JpegScans, PicturesOfFewScansAreRead)
{
    // The limit itself, and a progressive picture as encoders write it.
    EXPECT_EQ(DecodeJpeg(ManyScanJpeg(16, 100), "limit.jpg").size(), QSize(16, 16));
    EXPECT_THROW(DecodeJpeg(ManyScanJpeg(16, 101), "over.jpg"), FormatError);
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(qRgb(10, 200, 30));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    ASSERT_TRUE(writer.write(picture));
    const QImage back = DecodeJpeg(buffer.data(), "progressive.jpg");
    EXPECT_EQ(back.size(), picture.size());
    EXPECT_NEAR(qGreen(back.pixel(20, 15)), 200, 3);
}

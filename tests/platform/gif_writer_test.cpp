// The GIF writer refuses what it cannot encode instead of writing a damaged file.
#include "platform/errors.h"
#include "platform/gif_writer.h"

#include <gtest/gtest.h>

TEST(GifWriter, RefusesSizesTablesAndFramesItCannotEncode)
{
    EXPECT_THROW(GifWriter(0, 10, {qRgb(0, 0, 0)}, -1), FormatError);
    EXPECT_THROW(GifWriter(10, 10, QList<QRgb>(257, qRgb(0, 0, 0)), -1), FormatError);
    GifWriter writer(10, 10, {qRgb(0, 0, 0), qRgb(255, 255, 255)}, 0);
    QImage frame(4, 4, QImage::Format_Indexed8);
    frame.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    frame.fill(1);
    EXPECT_THROW(writer.addFrame(frame, QPoint(8, 8), 10, -1), FormatError);  // beyond the picture
    EXPECT_THROW(writer.addFrame(frame.convertToFormat(QImage::Format_RGB32), QPoint(0, 0), 10, -1), FormatError);
    writer.addFrame(frame, QPoint(6, 6), 10, 0);
    const QByteArray bytes = writer.finish();
    EXPECT_TRUE(bytes.startsWith("GIF89a"));
    EXPECT_TRUE(bytes.endsWith(";"));
    EXPECT_EQ(writer.frameCount(), 1);
    EXPECT_THROW(writer.addFrame(frame, QPoint(0, 0), 10, -1), FormatError);  // after the end
}

// The movie stream: header values, plain and compressed files, saving to a file.
#include "swf/swf_stream.h"
#include "swf_test_util.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace {

// A movie whose body is a given run of bytes followed by the End tag.
class BodyMovie : public BasedSWFStream {
public:
    using BasedSWFStream::BasedSWFStream;
    int FrameObjectIndex(int) override { return 0; }
    void MakeStream() override
    {
        // The body is cleared first, so calling MakeStream again rebuilds it instead of appending
        // to it. The given tags follow, then the End tag.
        BodyStream().Clear();
        BitsEngine be(&BodyStream());
        be.WriteBytes(tags);
        SWFObject end(TagEnd);
        end.WriteToStream(be);
    }
    void MoveResources(int, int, int) override {}
    QByteArray tags;
};

// Saves the whole file, header included, into memory and returns its bytes.
QByteArray Saved(BasedSWFStream& movie)
{
    MemoryStream out;
    movie.SaveToStream(&out);
    return out.data();
}

}  // namespace

TEST(SwfStream, VersionFollowsCompression)
{
    // The arguments are the frame rectangle corners, the frame rate and whether the coordinates
    // are in pixels. A plain movie starts at version 5.
    BodyMovie plain(0, 0, 7380, 9900, 12, false);
    EXPECT_EQ(plain.Version(), 5);
    plain.SetVersion(5);
    EXPECT_EQ(plain.Version(), 5);

    BodyMovie compressed(0, 0, 7380, 9900, 12, false);
    // Compression raises the version to at least 6. Later SetVersion(5) calls do not lower it, and
    // turning compression off keeps 6.
    compressed.SetCompressed(true);
    EXPECT_EQ(compressed.Version(), 6);
    compressed.SetVersion(5);
    EXPECT_EQ(compressed.Version(), 6);
    compressed.SetCompressed(false);
    EXPECT_EQ(compressed.Version(), 6);  // not lowered
}

TEST(SwfStream, PixelCoordinatesAffectOnlyLaterCoordinates)
{
    BodyMovie movie(0, 0, 7380, 9900, 12, false);
    // Turning on pixel coordinates after construction sets the factor to 20 but leaves the frame
    // rectangle as it was given.
    movie.SetPixelCoordinates(true);
    EXPECT_EQ(movie.CoordinateFactor(), 20);
    EXPECT_EQ(movie.FrameRect().Right, 7380);
    EXPECT_EQ(movie.FrameRect().Bottom, 9900);
    // 21 bytes is the 8-byte file header, plus 9 bytes of rectangle (5 + 4 * 15 bits = 65 bits,
    // since 9900 needs 15 signed bits), plus 2 bytes of rate and 2 of frame count.
    EXPECT_EQ(movie.HeaderSize(), 21);

    // With the pixel flag set at construction, the corners are multiplied by 20: 369 * 20 = 7380
    // and 495 * 20 = 9900.
    BodyMovie pixels(0, 0, 369, 495, 12, true);
    EXPECT_EQ(pixels.FrameRect().Right, 7380);
    EXPECT_EQ(pixels.FrameRect().Bottom, 9900);
    EXPECT_FLOAT_EQ(pixels.GetFrameRate(), 12.0f);
}

TEST(SwfStream, EndOnlyMovieUncompressed)
{
    BodyMovie movie(0, 0, 7380, 9900, 12, false);
    movie.MakeStream();
    // "FWS", version 5, the length 23 low byte first, the 9 rectangle bytes, the rate 12.0 as 8.8
    // fixed point ("00 0C"), a frame count of 0, and the End tag "00 00".
    EXPECT_EQ(Hex(Saved(movie)), "46 57 53 05 17 00 00 00 78 00 03 9A 80 00 13 56 00 00 0C 00 00 00 00");
    EXPECT_EQ(movie.FileLength(), 23u);
}

TEST(SwfStream, CompressedMovieInflatesToThePlainBytes)
{
    // The calls the exports make, in their order.
    BodyMovie movie(0, 0, 7380, 9900, 12, false);
    movie.SetCompressed(true);
    movie.SetPixelCoordinates(true);
    movie.SetVersion(7);
    movie.tags = FromHex("43 02 11 22 33");
    movie.MakeStream();
    movie.SetFrameCount(1);
    const QByteArray file = Saved(movie);
    // The length field counts the uncompressed file: 21 header bytes plus the body (5 tag bytes
    // and 2 End bytes). That is below 256, so only its first byte is nonzero.
    const uint32_t length = uint32_t(movie.BodyStream().size() + 21);
    EXPECT_EQ(Hex(file.left(8)), Hex(QByteArray("CWS\x07", 4) + QByteArray(1, char(length)) + QByteArray(3, '\0')));
    // The first 8 bytes stay plain; the inflated rest starts at the rectangle and shows the frame
    // count 1 set after MakeStream.
    EXPECT_EQ(Hex(Inflate(file.mid(8))), "78 00 03 9A 80 00 13 56 00 00 0C 01 00 43 02 11 22 33 00 00");

    // A version below 6 is raised when a compressed file is written.
    BodyMovie low(0, 0, 20, 20, 1, false);
    low.SetVersion(4);
    low.SetCompressed(true);
    low.SetVersion(4);
    low.MakeStream();
    // Byte 3 of the file is the version, raised to 6 even though 4 was set both before and after
    // compression was turned on.
    EXPECT_EQ(Saved(low).at(3), 6);
}

TEST(SwfStream, CompressionReportsProgressUpToAHundred)
{
    BodyMovie movie(0, 0, 7380, 9900, 12, false);
    movie.SetCompressed(true);
    // Seeded random bytes barely compress, so the 600 KiB run is long enough to yield several
    // progress reports.
    QByteArray noise(600 * 1024, '\0');
    QRandomGenerator random(7);
    for (char& c : noise)
        c = char(random.bounded(256));
    movie.tags = noise;
    movie.MakeStream();
    QList<int> reports;
    movie.OnProgress = [&](BasedSWFStream* sender, int percent, uint8_t kind) {
        EXPECT_EQ(sender, &movie);
        EXPECT_EQ(kind, BasedSWFStream::ProgressCompressing);
        reports.append(percent);
    };
    const QByteArray file = Saved(movie);
    ASSERT_GE(reports.size(), 5);
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    EXPECT_LE(reports.last(), 100);
    EXPECT_GE(reports.last(), 90);
    // Offset 13 skips the rectangle (9), the rate (2) and the frame count (2), which puts it at
    // the first tag byte.
    EXPECT_EQ(Inflate(file.mid(8)).mid(13, noise.size()), noise);
}

TEST(SwfStream, SaveToFileReplacesTheOldFileWhole)
{
    const QString path = MakeTestDir("swf_stream") + "/movie.swf";
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // The old file is longer than the new 23-byte movie, so an equal read also shows that no
        // old tail is left.
        old.write(QByteArray(500, 'x'));
    }
    BodyMovie movie(0, 0, 7380, 9900, 12, false);
    movie.MakeStream();
    movie.SaveToFile(path);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), Saved(movie));
}

TEST(SwfStream, SaveToFileInAMissingFolderFailsAndNamesTheFile)
{
    BodyMovie movie(0, 0, 20, 20, 1, false);
    movie.MakeStream();
    // The parent folders do not exist, so the save must fail with an IoError that carries the full
    // path.
    const QString path = MakeTestDir("swf_stream_missing") + "/no/such/movie.swf";
    try {
        movie.SaveToFile(path);
        FAIL() << "no error";
    } catch (const IoError& e) {
        EXPECT_EQ(e.fileName(), path);
    }
}

TEST(SwfStream, SaveToFileBeyondTheSizeLimitFailsAndKeepsTheOldFile)
{
    BodyMovie movie(0, 0, 7380, 9900, 12, false);
    movie.tags = QByteArray(300, '\x01');
    movie.MakeStream();
    const qint64 size = Saved(movie).size();
    // A limit of 0 fails the first write; half the size fails in the middle of the file.
    for (const qint64 limit : {qint64(0), size / 2}) {
        const QString dir = MakeTestDir("swf_stream_limit");
        const QString path = dir + "/movie.swf";
        {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("previous movie");
        }
        QString failedFile;
        {
            FileSizeLimit limited(limit);
            try {
                movie.SaveToFile(path);
            } catch (const IoError& e) {
                failedFile = e.fileName();
            }
        }
        EXPECT_EQ(failedFile, path) << "limit " << limit;
        QFile kept(path);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), "previous movie") << "limit " << limit;
        // Hidden files are listed too, so a partly written temporary file left beside the movie
        // would show up here.
        EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{"movie.swf"}) << "limit " << limit;
    }
}

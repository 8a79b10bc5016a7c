/*
 * Keeps the movie's header values and writes the file. SaveToStream works out the header size from
 * the frame rectangle. It writes the signature, version and total length, then the rest of the
 * header and the body, either as they are or through one zlib deflate stream. The version and
 * compression setters keep each other consistent and call HeaderChanged. The body stream is
 * created on first use and must be filled by MakeStream before saving.
 */
#include "swf/swf_stream.h"

#include "platform/errors.h"
#include "platform/replacing_file.h"
#include "platform/rounding.h"
#include "swf/bits_engine.h"

#include <zlib.h>

namespace {

// Twips per pixel, used when pixel coordinates are on.
constexpr uint8_t PixelFactor = 20;
// A compressed movie needs at least this version. Both SetCompressed and SetVersion enforce it.
constexpr uint8_t CompressedMinVersion = 6;
// Signature 3, version 1, length 4, frame rate 2 and frame count 2 bytes. The frame rectangle
// comes on top of these.
constexpr int FixedHeaderBytes = 12;
constexpr int CompressChunk = 64 * 1024;
const QByteArray PlainSignature("FWS");
const QByteArray CompressedSignature("CWS");

}  // namespace

BasedSWFStream::BasedSWFStream() = default;

BasedSWFStream::BasedSWFStream(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, float FrameRate,
                                 bool PixelCoordinates)
{
    // The factor is set first so the corners are scaled by it. For example, Right 550 in pixels
    // becomes 11000.
    SetPixelCoordinates(PixelCoordinates);
    frameRect_ = RectLTRB{Left * coordinateFactor_, Top * coordinateFactor_, Right * coordinateFactor_,
                          Bottom * coordinateFactor_};
    SetFrameRate(FrameRate);
}

BasedSWFStream::~BasedSWFStream() = default;

void BasedSWFStream::SetPixelCoordinates(bool Value)
{
    coordinateFactor_ = Value ? PixelFactor : 1;
    pixelCoordinates_ = Value;
}

void BasedSWFStream::SetCompressed(bool Value)
{
    compressed_ = Value;
    // Turning compression on can raise the version. Turning it off leaves the version as it is.
    if (Value && version_ < CompressedMinVersion)
        version_ = CompressedMinVersion;
    HeaderChanged();
}

void BasedSWFStream::SetVersion(uint8_t Value)
{
    version_ = compressed_ && Value < CompressedMinVersion ? CompressedMinVersion : Value;
    HeaderChanged();
}

void BasedSWFStream::SetFrameRate(float Value)
{
    // Stored as 8.8 fixed point. For example, 12.5 becomes 0x0C80.
    frameRate_ = SingleToWord(Value);
    HeaderChanged();
}

float BasedSWFStream::GetFrameRate() const
{
    return WordToSingle(frameRate_);
}

MemoryStream& BasedSWFStream::BodyStream()
{
    if (!bodyStream_)
        bodyStream_ = std::make_unique<MemoryStream>();
    return *bodyStream_;
}

int BasedSWFStream::HeaderSize() const
{
    // The rectangle is a 5-bit width field followed by four fields of n bits, rounded up to whole
    // bytes. For example, a largest corner of 11000 gives n = 14 + 1 = 15. That is (5 + 60 + 7) /
    // 8 = 9 bytes, for a header of 21.
    const int n = GetSignedBitsCount(MaxAbs(frameRect_.Left, frameRect_.Top, frameRect_.Right, frameRect_.Bottom), 1);
    return FixedHeaderBytes + (5 + 4 * n + 7) / 8;
}

void BasedSWFStream::SaveToStream(QIODevice* Stream)
{
    const QByteArray& body = BodyStream().data();
    // This is the uncompressed size of the file, even when the output is compressed.
    fileLength_ = uint32_t(body.size() + HeaderSize());

    // The header after its first eight bytes: frame rectangle, rate and count.
    MemoryStream rest;
    BitsEngine restEngine(&rest);
    restEngine.WriteRect(frameRect_);
    restEngine.WriteWord(frameRate_);
    restEngine.WriteWord(frameCount_);

    // The setters keep a compressed movie at CompressedMinVersion or later.
    BitsEngine out(Stream);
    out.WriteBytes(compressed_ ? CompressedSignature : PlainSignature);
    out.WriteByte(version_);
    out.WriteDWord(fileLength_);
    // Only the first eight bytes stay uncompressed. The rest of the header and the body go through
    // deflate.
    if (compressed_) {
        writeCompressed(Stream, rest.data());
        return;
    }
    out.WriteBytes(rest.data());
    out.WriteBytes(body);
}

void BasedSWFStream::writeCompressed(QIODevice* stream, const QByteArray& headerRest)
{
    const QByteArray& body = BodyStream().data();
    const qint64 totalIn = headerRest.size() + body.size();
    BitsEngine out(stream);
    // A zero-initialised z_stream leaves zalloc, zfree and opaque null, so zlib uses its own
    // allocator.
    z_stream z{};
    if (deflateInit(&z, Z_DEFAULT_COMPRESSION) != Z_OK)
        throw ProgramError(QStringLiteral("The movie could not be compressed (zlib did not start)"));
    QByteArray buffer(CompressChunk, Qt::Uninitialized);
    // Both parts feed one deflate stream. Only the body's pass finishes it.
    const QByteArray* parts[] = {&headerRest, &body};
    try {
        for (int p = 0; p < 2; ++p) {
            const bool last = p == 1;
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(parts[p]->constData()));
            z.avail_in = uInt(parts[p]->size());
            int result = Z_OK;
            do {
                z.next_out = reinterpret_cast<Bytef*>(buffer.data());
                z.avail_out = uInt(buffer.size());
                // The first part continues while input remains or the buffer came back full. The
                // last part runs until Z_STREAM_END.
                result = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
                if (result == Z_STREAM_ERROR)
                    throw ProgramError(QStringLiteral("The movie could not be compressed (zlib error)"));
                const qint64 produced = buffer.size() - z.avail_out;
                out.WriteBytes(buffer.left(produced));
                // Measured against all the bytes compressed, header rest included, so that the
                // share never passes 100 and a tiny body gives no negative or infinite value.
                if (z.avail_out == 0 && OnProgress)
                    OnProgress(this, Round(double(z.total_in) / double(totalIn) * 100.0), ProgressCompressing);
            } while (last ? result != Z_STREAM_END : z.avail_in > 0 || z.avail_out == 0);
        }
    } catch (...) {
        // Frees zlib's state before passing the error on.
        deflateEnd(&z);
        throw;
    }
    deflateEnd(&z);
}

void BasedSWFStream::SaveToFile(const QString& FileName)
{
    // If SaveToStream throws, commit is never reached and the existing file is not replaced.
    ReplacingFile file(FileName);
    SaveToStream(&file.device());
    file.commit();
}

#pragma once
// The base of a movie: the file header values, the body stream that receives the tags, plain
// or zlib-compressed output, and the coordinate factor of the object layer.
#include "swf/memory_stream.h"
#include "swf/swf_records.h"

#include <QString>
#include <functional>
#include <memory>

class QIODevice;

class BasedSWFStream {
public:
    // Kind of work a progress report is about.
    static constexpr uint8_t ProgressBuildingBody = 1;
    static constexpr uint8_t ProgressCompressing = 2;
    using ProgressEvent = std::function<void(BasedSWFStream* Sender, int Percent, uint8_t Kind)>;

    BasedSWFStream();
    BasedSWFStream(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, float FrameRate, bool PixelCoordinates);
    virtual ~BasedSWFStream();
    BasedSWFStream(const BasedSWFStream&) = delete;
    BasedSWFStream& operator=(const BasedSWFStream&) = delete;

    // Called after the version, the compression or the frame rate changed.
    virtual void HeaderChanged() {}
    virtual int FrameObjectIndex(int Frame) = 0;
    // Builds the body (all tags up to End) into BodyStream.
    virtual void MakeStream() = 0;
    virtual void MoveResources(int From, int To, int Before) = 0;

    void SetPixelCoordinates(bool Value);
    bool PixelCoordinates() const { return pixelCoordinates_; }
    uint8_t CoordinateFactor() const { return coordinateFactor_; }
    void SetCompressed(bool Value);
    bool Compressed() const { return compressed_; }
    void SetVersion(uint8_t Value);
    uint8_t Version() const { return version_; }
    void SetFrameRate(float Value);
    float GetFrameRate() const;
    uint16_t FrameRateWord() const { return frameRate_; }
    uint16_t FrameCount() const { return frameCount_; }
    void SetFrameCount(uint16_t Value) { frameCount_ = Value; }
    const RectLTRB& FrameRect() const { return frameRect_; }
    uint32_t FileLength() const { return fileLength_; }

    MemoryStream& BodyStream();
    int HeaderSize() const;

    // Writes the file: header, then the body, compressed or not. MakeStream must have run.
    void SaveToStream(QIODevice* Stream);
    // Writes the file beside FileName and replaces it only when the whole file is written.
    void SaveToFile(const QString& FileName);

    ProgressEvent OnProgress;

private:
    void writeCompressed(QIODevice* stream, const QByteArray& headerRest);

    std::unique_ptr<MemoryStream> bodyStream_;
    bool compressed_ = false;
    uint8_t coordinateFactor_ = 1;
    bool pixelCoordinates_ = false;
    uint8_t version_ = 5;
    uint32_t fileLength_ = 0;
    RectLTRB frameRect_;
    uint16_t frameRate_ = 0;
    uint16_t frameCount_ = 0;
};

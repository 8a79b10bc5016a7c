#include "swf/jpeg_whole.h"

#include "swf/jpeg_markers.h"

namespace {

using namespace jpegmarker;

constexpr uint8_t Stuffed = 0x00; // a data byte 0xFF is written as 0xFF 0x00

class JpegWalk {
public:
    explicit JpegWalk(const QByteArray& bytes)
        : data_(reinterpret_cast<const uint8_t*>(bytes.constData())), size_(bytes.size())
    {
    }

    bool reachesEnd()
    {
        if (size_ < 2 || data_[0] != Marker || data_[1] != StartOfImage)
            return false;
        pos_ = 2;
        while (true) {
            const int code = nextMarker();
            if (code < 0)
                return false;
            if (code == EndOfImage)
                return true;
            if (StandsAlone(uint8_t(code)))
                continue;
            if (pos_ + SegmentLengthBytes > size_)
                return false;
            const qsizetype length = data_[pos_] << 8 | data_[pos_ + 1];
            if (length < SegmentLengthBytes || pos_ + length > size_)
                return false;
            pos_ += length;
            if (code == StartOfScan && !skipEntropyData())
                return false;
        }
    }

private:
    // The code of the marker at the reading place, after its fill bytes; -1 at the end.
    // Bytes that are no marker are passed over, as decoders do.
    int nextMarker()
    {
        while (pos_ < size_ && data_[pos_] != Marker)
            ++pos_;
        while (pos_ < size_ && data_[pos_] == Marker)
            ++pos_;
        if (pos_ >= size_)
            return -1;
        return data_[pos_++];
    }

    // Goes to the marker that ends a scan's data: one that is neither a stuffed byte nor a
    // restart. False when the data runs to the end of the file.
    bool skipEntropyData()
    {
        for (; pos_ + 1 < size_; ++pos_) {
            if (data_[pos_] != Marker)
                continue;
            const uint8_t next = data_[pos_ + 1];
            if (next != Stuffed && next != Marker && !StandsAlone(next))
                return true;
        }
        return false;
    }

    const uint8_t* data_;
    qsizetype size_;
    qsizetype pos_ = 0;
};

}  // namespace

bool JpegIsWhole(const QByteArray& Bytes)
{
    return JpegWalk(Bytes).reachesEnd();
}

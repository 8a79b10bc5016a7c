#pragma once
// The base of tags whose body ends in a block of raw data, written from memory or by an event
// that streams it in.
#include "swf/swf_object.h"

#include <QByteArray>
#include <functional>

class TSWFDataObject : public TSWFObject {
public:
    using DataWriteEvent = std::function<void(TSWFObject& Tag, TBitsEngine& BE)>;

    explicit TSWFDataObject(uint16_t TagID) : TSWFObject(TagID) {}

    // When OnDataWrite is set it writes the block and Data is ignored.
    QByteArray Data;
    DataWriteEvent OnDataWrite;
    int32_t DataSize() const { return int32_t(Data.size()); }

    void Assign(const TBasedSWFObject& Source) override;

protected:
    void WriteData(TBitsEngine& BE);
    // The rest of the body becomes Data.
    void ReadData(TBitsEngine& BE) { Data = BE.ReadBytes(BE.BytesLeft()); }
};

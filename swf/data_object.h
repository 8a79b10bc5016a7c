#pragma once
// The base of tags whose body ends in a block of raw data, written from memory or by an event
// that streams it in.
#include "swf/swf_object.h"

#include <QByteArray>
#include <functional>

class SWFDataObject : public SWFObject {
public:
    using DataWriteEvent = std::function<void(SWFObject& Tag, BitsEngine& BE)>;

    explicit SWFDataObject(uint16_t TagID) : SWFObject(TagID) {}

    // When OnDataWrite is set it writes the block and Data is ignored.
    QByteArray Data;
    DataWriteEvent OnDataWrite;
    int32_t DataSize() const { return int32_t(Data.size()); }

    void Assign(const BasedSWFObject& Source) override;

protected:
    void WriteData(BitsEngine& BE);
    // The rest of the body becomes Data.
    void ReadData(BitsEngine& BE) { Data = BE.ReadBytes(BE.BytesLeft()); }
};

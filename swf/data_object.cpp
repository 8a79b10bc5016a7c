#include "swf/data_object.h"

void TSWFDataObject::Assign(const TBasedSWFObject& Source)
{
    TSWFObject::Assign(Source);
    const auto* s = dynamic_cast<const TSWFDataObject*>(&Source);
    if (!s)
        return;
    if (s->OnDataWrite) {
        OnDataWrite = s->OnDataWrite;
        return;
    }
    Data = s->Data;
}

void TSWFDataObject::WriteData(TBitsEngine& BE)
{
    if (OnDataWrite) {
        OnDataWrite(*this, BE);
        return;
    }
    BE.WriteBytes(Data);
}
